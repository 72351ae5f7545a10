#pragma once
// The shop floor's upgrades: the scene's upgrade manager, started with the scene, with its
// prices from game/assets/upgradedata/IdleUpgrades.json, and the tabbed popup it opens at the desk.
//
//   YOU (with levels, two purchases per item and panel level): BIG ARMS (STACK_SIZE) and
//   QUICK FEET (PLAYER). STAFF: FAST TILL (CASHIER).
namespace engine
{
class SceneObject;
class World;
} // namespace engine

namespace game
{

inline constexpr int IDLE_UPGRADE_LEVELS_PER_ITEM = 2;

void BuildIdleUpgrades(engine::World& world, engine::SceneObject& hostObject);

} // namespace game
