#pragma once
// The physics of one world, on Bullet. Installed on first use; it steps in stage 2 of the frame
// (see World.h) once per fixed step of scaled time (Time::fixedDeltaTime):
//   1. every static collider, kinematic body and character controller takes its transform's pose;
//   2. one simulation step;
//   3. dynamic bodies write their poses back to their transforms;
//   4. trigger and collision callbacks: Enter for pairs that began touching, Stay for pairs still
//      touching, Exit for pairs that stopped (also when one side was disabled or destroyed).
//      Each callback goes to every component of both objects (a body's callbacks also go to the
//      object of the body that owns the collider).
// Queries (ray casts, overlaps) see the poses of the last step plus every transform moved since,
// as they sync the moved shapes first.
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
    // Pushes moved transforms into the simulation without stepping.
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
