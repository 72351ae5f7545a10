#pragma once
// The success screen of the slash levels: the praise, the level unlocked, the level's base reward,
// the multiplier meter with its claim button (a rewarded ad) and "NO THANKS", the coins that fly
// into the coin panel, and the next-level button once the reward is credited.
namespace engine
{
class SceneObject;
class World;
} // namespace engine

namespace game
{

struct GameScreens;

void BuildSuccessScreen(engine::World& world, engine::SceneObject* canvas, GameScreens& out);

} // namespace game
