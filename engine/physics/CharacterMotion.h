#pragma once
// Collide-and-slide of an upright capsule (private to engine/physics; CharacterController::Move).
//
// One move: rise by the step offset (when on the ground and walking) and by any upward motion;
// slide the horizontal motion along what it hits, a few times; then go down by the rise and any
// downward motion, looking a skin's width further to tell whether ground is below. Surfaces whose
// normal points up by more than about 45 degrees are ground, down by as much a ceiling, the rest
// walls; walls (and slopes too steep to walk) only turn the motion sideways, never up them. While
// it walks, a step edge within the step offset above its feet carries it, so it can climb on.
// The capsule keeps `skin` away from what it touches.
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsNative.h"

#include <glm/glm.hpp>

namespace engine
{

struct CharacterMotion
{
    PhysicsWorld::Impl& world;
    const btCollisionObject* self; // the controller's own capsule object
    const SceneObject& owner;      // its object: nothing in its parent-child line blocks it
    const btConvexShape& capsule;
    float halfHeight; // of the capsule, caps included
    LayerMask mask;
    float stepOffset;
    float skin;

    struct Result
    {
        glm::vec3 displacement{0.0f};
        unsigned flags = 0; // CollisionFlags
    };
    Result Move(const glm::vec3& center, const glm::vec3& motion, bool wasGrounded) const;

private:
    struct Hit
    {
        bool hit = false;
        float fraction = 1.0f;
        glm::vec3 normal{0.0f};
        glm::vec3 point{0.0f};
    };
    Hit Sweep(const glm::vec3& from, const glm::vec3& delta) const;
    glm::vec3 Slide(glm::vec3 position, glm::vec3 motion, unsigned& flags) const;
};

} // namespace engine
