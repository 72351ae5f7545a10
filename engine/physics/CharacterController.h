#pragma once
// Moves an upright capsule with collisions: it slides along what it hits, climbs steps up to
// `stepOffset` and does not push bodies. It is a collider too: triggers see it enter.
// Only non-trigger colliders on `collisionMask` layers block it.
// Its capsule is a CharacterControllerCollider that it adds to its object (what triggers and ray
// casts see). Colliders in its own parent-child line never block it, and bodies pass through it.
// Surfaces facing up by more than about 45 degrees are ground; steeper ones are walls it slides
// along, never up. Gravity is the caller's: Move only goes where it is told.
#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine
{

enum CollisionFlags : unsigned
{
    COLLIDED_NONE = 0,
    COLLIDED_SIDES = 1,
    COLLIDED_ABOVE = 2,
    COLLIDED_BELOW = 4,
};

class CharacterController : public Component
{
public:
    CharacterController();
    ~CharacterController() override;

    float radius = 0.5f;
    float height = 2.0f;
    glm::vec3 center{0.0f, 1.0f, 0.0f};
    float stepOffset = 0.3f;
    float skinWidth = 0.02f;
    LayerMask collisionMask = ALL_LAYERS;

    // Moves by `motion` (world units) at once and returns what was touched.
    unsigned Move(const glm::vec3& motion);
    // Whether the last Move touched something below.
    bool IsGrounded() const { return m_Grounded; }
    glm::vec3 Velocity() const { return m_Velocity; } // of the last Move, per second of scaled time

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override; // takes its CharacterControllerCollider along

    struct Native;
    Native* GetNative() const { return m_Native.get(); }

private:
    friend class PhysicsWorld;
    bool m_Grounded = false;
    glm::vec3 m_Velocity{0.0f};
    std::unique_ptr<Native> m_Native;
};

} // namespace engine
