#pragma once
// Every gameplay scene's host: the "GameManager" object with its "LevelManager", which starts the
// level when the start screen's TAP TO START is pressed.
namespace engine
{
class World;
}

namespace Tarvix::Tech
{
class GameManager;
}

namespace game
{

Tarvix::Tech::GameManager& BuildLevelHost(engine::World& world);

} // namespace game
