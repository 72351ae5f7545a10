#pragma once
// The idle-arcade mode's gameplay scene "IdleArcadeScene": the player with the floating joystick,
// the camera over the shop floor and the scene's managers. The shop floor itself (fittings, zones,
// navigation) is built by the idle-arcade controller when the scene has loaded.
namespace engine
{
class Scene;
}

namespace game
{

inline constexpr const char* IDLE_JOYSTICK_NAME = "Joystick";

void BuildIdleArcadeScene(engine::Scene& scene);

} // namespace game
