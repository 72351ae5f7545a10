#pragma once
// Bullet shapes and world poses of colliders (private to engine/physics). Shapes are built at their
// world size (object scale applied) instead of through Bullet's local scaling, which cannot return
// from a zero scale.
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace engine
{

class CharacterController;

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider, const glm::vec3& worldScale);

// The world pose of the shape's centre (no scale): `center` placed by the object's transform.
// A character controller's capsule stays upright.
btTransform ColliderPose(const Collider& collider);

// A character controller's capsule at `worldScale`: radius and full height (caps included).
void ControllerCapsule(const CharacterController& controller, const glm::vec3& worldScale, float& radius,
                       float& height);

// World-space bounds of the shape as its fields and transform describe it now.
void ColliderBounds(const Collider& collider, glm::vec3& min, glm::vec3& max);

} // namespace engine
