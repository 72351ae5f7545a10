/*
 * Forwards PhysicsWorld's calls to its Impl and ties the physics to a World. Of() looks the
 * service up and, when there is none, installs one whose callback steps it in the PhysicsStep
 * stage, while Find() leaves a world without physics as it is. The functions in namespace Physics
 * go through Of(), so a mere query on the current world creates its physics too.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <utility>

namespace engine
{

PhysicsWorld* PhysicsWorld::Find(World& world)
{
    return WorldService<PhysicsWorld>::Find(world);
}

PhysicsWorld& PhysicsWorld::Of(World& world)
{
    if (PhysicsWorld* found = Find(world))
        return *found;
    // The callback reads fixedDeltaTime anew on every call, so a changed step length counts from
    // the next step.
    return WorldService<PhysicsWorld>::Install(
        world, std::make_shared<PhysicsWorld>(world), FrameStage::PhysicsStep,
        [](PhysicsWorld& physics) { physics.Step(physics.m_Impl->world.GetTime().fixedDeltaTime); });
}

PhysicsWorld::PhysicsWorld(World& world) : m_Impl(std::make_unique<Impl>(world)) {}

PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::Gravity() const
{
    return ToGlm(m_Impl->dynamics.getGravity());
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity)
{
    m_Impl->dynamics.setGravity(ToBt(gravity));
    // Bullet's own setGravity hands the new value to active bodies and passes over sleeping ones,
    // so it is set here on every body that uses gravity. The flag tested is the cached one; a
    // useGravity changed since then is picked up by RefreshBodySettings at the next step.
    for (Rigidbody::Native* body : m_Impl->bodies)
        if (body->useGravity)
        {
            body->body->setGravity(ToBt(gravity));
            body->body->activate(true); // resting under the old pull says nothing about the new
        }
}

void PhysicsWorld::Step(float seconds)
{
    m_Impl->Step(seconds);
}

void PhysicsWorld::SyncTransforms()
{
    m_Impl->SyncTransforms();
}

btDiscreteDynamicsWorld& PhysicsWorld::Native()
{
    return m_Impl->dynamics;
}

namespace Physics
{
bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit, QueryTriggers triggers)
{
    return PhysicsWorld::Of(CurrentWorld()).Raycast(ray, maxDistance, mask, hit, triggers);
}

bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
             RaycastHit& hit, QueryTriggers triggers)
{
    return PhysicsWorld::Of(CurrentWorld()).Raycast(origin, direction, maxDistance, mask, hit, triggers);
}

std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                     QueryTriggers triggers)
{
    return PhysicsWorld::Of(CurrentWorld()).OverlapSphere(center, radius, mask, triggers);
}

bool CheckSphere(const glm::vec3& center, float radius, LayerMask mask, QueryTriggers triggers)
{
    return PhysicsWorld::Of(CurrentWorld()).CheckSphere(center, radius, mask, triggers);
}
} // namespace Physics

} // namespace engine
