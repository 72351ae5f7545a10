#include "engine/physics/PhysicsWorld.h"

#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <utility>

namespace engine
{
namespace
{
// One entry per world with physics. The stage hook owns the physics world, so it goes when its
// World goes; the registry only watches it (a new World at a dead one's address starts afresh).
std::vector<std::pair<World*, std::weak_ptr<PhysicsWorld>>>& Registry()
{
    static std::vector<std::pair<World*, std::weak_ptr<PhysicsWorld>>> registry;
    return registry;
}
} // namespace

PhysicsWorld* PhysicsWorld::Find(World& world)
{
    for (auto& [owner, physics] : Registry())
        if (owner == &world)
            if (auto live = physics.lock())
                return live.get();
    return nullptr;
}

PhysicsWorld& PhysicsWorld::Of(World& world)
{
    if (PhysicsWorld* found = Find(world))
        return *found;
    auto& registry = Registry();
    registry.erase(std::remove_if(registry.begin(), registry.end(),
                                  [&](const auto& entry)
                                  { return entry.first == &world || entry.second.expired(); }),
                   registry.end());
    auto physics = std::make_shared<PhysicsWorld>(world);
    world.AddStageHook(FrameStage::PhysicsStep,
                       [physics] { physics->Step(physics->m_Impl->world.GetTime().fixedDeltaTime); });
    registry.emplace_back(&world, physics);
    return *physics;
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
    for (Rigidbody::Native* body : m_Impl->bodies)
        if (body->useGravity)
            body->body->setGravity(ToBt(gravity));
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
