#pragma once
// The slash-action character: a root on the player layer with the Player (a per-scene manager),
// its CharacterController (blocked by the ground only), a kinematic body with a trigger capsule that
// reports what the character touches and is what the selection ray picks, an Animator with the
// player's parameters and clips, the ragdoll limbs on their own layer, and the chest node that gun
// enemies aim at. The tracer it follows along the spline is a root object of its own, so moving
// the character never drags it along.
#include <glm/glm.hpp>

namespace engine
{
class SceneObject;
class World;
} // namespace engine

namespace game
{

inline constexpr const char* PLAYER_OBJECT_NAME = "Player";
inline constexpr const char* PLAYER_TRACER_NAME = "PlayerTracer";
inline constexpr float PLAYER_TRIGGER_RADIUS = 0.7f;

// The character's root, standing at `position` and facing +Z.
engine::SceneObject* BuildPlayerCharacter(engine::World& world, const glm::vec3& position);

} // namespace game
