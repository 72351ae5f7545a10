#pragma once
// The idle-arcade player as the shop floor uses it: a round character walking on the navigation
// mesh by the floating joystick, with a trigger volume for the zones and a stack carried in front.
#include <glm/glm.hpp>

namespace engine
{
class Joystick;
class SceneObject;
class World;
} // namespace engine

namespace game
{

inline constexpr const char* IDLE_PLAYER_NAME = "IdlePlayer";
inline constexpr float IDLE_ITEM_SPACING = 0.32f; // the carried stack's step

engine::SceneObject* BuildIdlePlayer(engine::World& world, const glm::vec3& at, engine::Joystick* stick);

} // namespace game
