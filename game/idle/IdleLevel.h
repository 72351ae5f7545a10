#pragma once
// The shipped shop floors as the idle-arcade controller plays them: each checked world becomes a
// level configuration (its fittings as the level's one piece, its navigation data, its zones and
// chain rules), and the controller that handles the mode's scene.
#include "game/idle/IdleWorldCheck.h"

#include <memory>

namespace engine
{
class World;
}

namespace Tarvix::Tech::IdleArcade
{
class IdleArcadeController;
class IdleArcadeLevelConfig;
} // namespace Tarvix::Tech::IdleArcade

namespace game
{

inline constexpr const char* IDLE_ARCADE_SCENE = "IdleArcadeScene";
inline constexpr const char* SHOP_FLOOR_NAME = "ShopFloor";

std::shared_ptr<Tarvix::Tech::IdleArcade::IdleArcadeLevelConfig>
MakeIdleLevelConfig(const CheckedIdleWorld& world);

// The controller on its own root (kept across loads), with every shipped world that passes its
// checks; a world that fails them is refused with each problem logged, and the worlds after it too.
Tarvix::Tech::IdleArcade::IdleArcadeController* AddIdleArcadeController(engine::World& world);
// The controller, added by the first load of the mode's scene: reading and checking the worlds
// bakes their floors, which a player of another mode never needs.
Tarvix::Tech::IdleArcade::IdleArcadeController* EnsureIdleArcadeController(engine::World& world);

} // namespace game
