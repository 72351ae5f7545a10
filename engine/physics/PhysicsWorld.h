#pragma once
// The physics of one world, on Bullet. Installed on first use (the first collider, body or
// controller enabled in the world) and gone with its world; it steps in stage 2 of the frame (see
// World.h) once per fixed step of scaled time (Time::fixedDeltaTime):
//   1. every static collider, trigger, kinematic body and character controller takes its
//      transform's pose (and every collider its object's layer); a dynamic body moved by code
//      is put where it was moved to;
//   2. one simulation step;
//   3. dynamic bodies write their poses back to their transforms, parents first;
//   4. trigger and collision callbacks: Enter for pairs that began touching, Stay for pairs still
//      touching (triggers only, every step), Exit for pairs that stopped, also when one side was
//      disabled or made inactive. A pair whose collider was destroyed gets no Exit on either
//      side: the destroyed collider cannot be handed out. Each callback goes to every component
//      (enabled or not) of each side's object while it is active, and also to the object of the
//      body the collider belongs to when that is another one. Callbacks may destroy, disable or
//      move anything; a callback that steps physics is ignored. Components whose class does not
//      override a callback are skipped, as they would do nothing.
//
// What touches what:
//   - A trigger reports every collider it overlaps: static, trigger, body part or controller.
//   - Collisions (OnCollisionEnter/Exit) come from pairs of solid colliders with a dynamic body
//     on at least one side; static and kinematic colliders do not report to each other.
//   - Colliders in one parent-child line (an object and its descendants) never touch or report
//     each other: a character's own limbs, a ragdoll's nested bodies.
//
// Sleeping: a body that has been all but still for two seconds sleeps (costs nothing per step)
// until something wakes it: moving it by code, a velocity or force, a change of its settings,
// shape or kind, gravity turning, or a solid collider or body near it moving, changing or leaving.
// A dynamic body without gravity never sleeps: nothing brings it to rest, so a slow drift is its
// motion. Triggers test again only the pairs of which a side moved or changed since the last step;
// the others keep their last answer.
//
// Bodies: a non-trigger collider on a body's object, or on a descendant without a nearer body,
// is a part of that body's compound shape. The body turns about its transform's origin; a part's
// pose relative to the body and its scale are taken when the body's shape is built (whenever one
// of its colliders or the body is enabled or disabled, or on RefreshShape()). Triggers always
// follow their own transform, also below a body.
//
// Queries (ray casts, overlaps, CharacterController::Move) take moved transforms first. Checking
// every collider before every query would cost more than the query itself, so the first query of
// a frame checks them all and later ones check only what moved lately or is new: a collider that
// has rested for a while and is then moved by code counts from the next frame's first query or
// from the next step. SyncTransforms() checks every collider at once.
// Colliders enabled since the last step or query join then, so fields set right after
// AddComponent are used without RefreshShape().
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

class btDiscreteDynamicsWorld;

namespace engine
{

class World;
class Collider;

class PhysicsWorld
{
public:
    static PhysicsWorld& Of(World& world);
    static PhysicsWorld* Find(World& world); // never installs

    explicit PhysicsWorld(World& world); // use Of()
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // The nearest hit along the ray within `maxDistance` on the mask's layers.
    bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit,
                 QueryTriggers triggers = QueryTriggers::Ignore);
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                 RaycastHit& hit, QueryTriggers triggers = QueryTriggers::Ignore);
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                       QueryTriggers triggers = QueryTriggers::Ignore);
    // Colliders on the mask's layers that overlap the sphere.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                         QueryTriggers triggers = QueryTriggers::Ignore);
    bool CheckSphere(const glm::vec3& center, float radius, LayerMask mask,
                     QueryTriggers triggers = QueryTriggers::Ignore);

    // One step of `seconds`, as the frame does it (tests and benchmarks may call it directly).
    void Step(float seconds);
    // Pushes every moved transform into the simulation without stepping.
    void SyncTransforms();

    // The Bullet world, for benchmarks and diagnostics only.
    btDiscreteDynamicsWorld& Native();

    struct Impl;
    Impl& GetImpl() { return *m_Impl; }

private:
    std::unique_ptr<Impl> m_Impl;
};

// Shorthands on the current world.
namespace Physics
{
bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit,
             QueryTriggers triggers = QueryTriggers::Ignore);
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
             RaycastHit& hit, QueryTriggers triggers = QueryTriggers::Ignore);
std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                     QueryTriggers triggers = QueryTriggers::Ignore);
bool CheckSphere(const glm::vec3& center, float radius, LayerMask mask,
                 QueryTriggers triggers = QueryTriggers::Ignore);
} // namespace Physics

} // namespace engine
