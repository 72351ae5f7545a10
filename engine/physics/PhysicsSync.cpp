// The physics step: transforms in, one simulation step, bodies out, then contacts and callbacks.
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/ShapeOverlap.h"

#include <algorithm>
#include <utility>

namespace engine
{
namespace
{
// Bullet keeps contact points a little apart from touching; closer than this counts as touching.
constexpr float TOUCH_DISTANCE = 0.01f;
// Checks in a row that found an object unmoved before queries stop checking it every time.
constexpr int SETTLE_CHECKS = 16;

int Depth(const Transform& transform)
{
    int depth = 0;
    for (const Transform* t = transform.Parent(); t; t = t->Parent())
        ++depth;
    return depth;
}

// The test of `id` in `tests`, looked for from `cursor` on first; nullptr when it was not tested.
const TriggerTest* FindTest(const std::vector<TriggerTest>& tests, std::uint32_t id, std::size_t& cursor)
{
    for (std::size_t n = 0; n < tests.size(); ++n)
    {
        const std::size_t i = (cursor + n) % tests.size();
        if (tests[i].id == id)
        {
            cursor = i + 1;
            return &tests[i];
        }
    }
    return nullptr;
}

constexpr unsigned TRIGGER_HOOKS = HOOK_TRIGGER_ENTER | HOOK_TRIGGER_STAY | HOOK_TRIGGER_EXIT;
constexpr unsigned COLLISION_HOOKS = HOOK_COLLISION_ENTER | HOOK_COLLISION_EXIT;

// Which of the trigger and collision hooks a notification of `collider` can reach: those overridden
// by the components ContactTracker notifies.
unsigned HeardHooks(const Collider& collider)
{
    unsigned heard = 0;
    for (const SceneObject* object : ContactTracker::Receivers(collider))
        if (object)
            for (const auto& component : object->Components())
            {
                if (component->Overrides(TRIGGER_HOOKS))
                    heard |= TRIGGER_HOOKS;
                if (component->Overrides(COLLISION_HOOKS))
                    heard |= COLLISION_HOOKS;
            }
    return heard;
}

glm::vec3 VelocityOf(const btCollisionObject* object)
{
    if (RoleOf(object) != PhysicsRole::Body)
        return glm::vec3(0.0f);
    auto* body = static_cast<const Rigidbody::Native*>(object->getUserPointer());
    // A kinematic body's velocity is what it moved through in this step.
    return object->isKinematicObject() ? ToGlm(body->body->getLinearVelocity()) : body->velocityBeforeStep;
}

} // namespace

bool PhysicsWorld::Impl::CheckCollider(Collider::Native& native)
{
    bool changed = false;
    const int layer = native.sceneObject->Layer();
    if (layer != native.layer)
    {
        native.layer = layer;
        OnLayerChanged(native);
        changed = true;
    }
    if (native.role != PhysicsRole::Part && !native.pose.Holds())
    {
        PlaceOwnObject(native);
        changed = true;
    }
    return changed;
}

bool PhysicsWorld::Impl::CheckBody(Rigidbody::Native& native)
{
    if (native.pose.Holds())
        return false;
    if (native.body->isKinematicObject())
    {
        // Only the current pose: Bullet derives the kinematic velocity from the previous one.
        const Transform& transform = native.rigidbody->GetTransform();
        WakeAround(*native.body);
        native.body->activate(true);
        native.body->setWorldTransform(ToBt(transform.Position(), transform.Rotation()));
        dynamics.updateSingleAabb(native.body.get());
        native.pose.Take(transform);
        native.writtenBack = false;
        native.changedAt = searchClock;
    }
    else
        TeleportBody(native); // moved by code
    return true;
}

void PhysicsWorld::Impl::SyncTransforms()
{
    BindUnbound();
    for (Collider::Native* native : colliders)
        if (CheckCollider(*native) && native->role != PhysicsRole::Part)
            MarkRecent(*native);
    for (Rigidbody::Native* native : bodies)
        if (CheckBody(*native))
            MarkRecent(*native);
    // Age what moved lately; the quiet ones are left to the once-a-frame check.
    for (std::size_t i = 0; i < recent.size();)
    {
        PoseWatch& watch = recent[i].collider ? recent[i].collider->watch : recent[i].body->watch;
        if (++watch.quietChecks > SETTLE_CHECKS)
            DropRecent(watch);
        else
            ++i;
    }
    fullSyncFrame = world.GetTime().frameCount;
}

void PhysicsWorld::Impl::SyncForQuery()
{
    if (fullSyncFrame != world.GetTime().frameCount || !unbound.empty())
    {
        SyncTransforms();
        return;
    }
    for (std::size_t i = 0; i < recent.size();)
    {
        const Recent entry = recent[i];
        PoseWatch& watch = entry.collider ? entry.collider->watch : entry.body->watch;
        const bool moved = entry.collider ? CheckCollider(*entry.collider) : CheckBody(*entry.body);
        watch.quietChecks = moved ? 0 : watch.quietChecks + 1;
        if (watch.quietChecks > SETTLE_CHECKS)
            DropRecent(watch);
        else
            ++i;
    }
}

void PhysicsWorld::Impl::Step(float seconds)
{
    if (stepping || !(seconds > 0.0f))
        return;
    stepping = true;
    SyncTransforms();
    for (Rigidbody::Native* native : bodies)
    {
        RefreshBodySettings(*native);
        native->velocityBeforeStep = ToGlm(native->body->getLinearVelocity());
    }
    dynamics.stepSimulation(seconds, 0);
    sleepingBodies = 0;
    for (const Rigidbody::Native* native : bodies)
        if (!native->body->isStaticOrKinematicObject() &&
            native->body->getActivationState() == ISLAND_SLEEPING)
            ++sleepingBodies;
    WriteBackBodies();
    SyncTransforms(); // colliders riding on the bodies that just moved
    contacts.BeginStep();
    NoteWhatIsHeard();
    FindTriggerContacts();
    FindCollisions();
    contacts.FinishStep(); // still `stepping`: a callback that steps physics is ignored
    stepping = false;
}

void PhysicsWorld::Impl::WriteBackBodies()
{
    // Parents first: a child's world pose is set through its parent's new one.
    const std::uint64_t parents = Transform::ParentChanges();
    if (writeOrderBodies != bodyChanges || writeOrderParents != parents)
    {
        writeOrder.clear();
        for (Rigidbody::Native* native : bodies)
            writeOrder.emplace_back(Depth(native->rigidbody->GetTransform()), native);
        std::stable_sort(writeOrder.begin(), writeOrder.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        writeOrderBodies = bodyChanges;
        writeOrderParents = parents;
    }
    writtenBodies.clear();
    for (const auto& entry : writeOrder)
    {
        Rigidbody::Native& native = *entry.second;
        if (native.body->isStaticOrKinematicObject())
            continue;
        const btTransform& pose = native.body->getWorldTransform();
        // A resting body whose transform and ancestors kept what the last write-back left (its
        // parents are written by now) would be given the very same values again.
        if (native.writtenBack && pose == native.writtenPose && native.pose.Holds())
            continue;
        native.rigidbody->GetTransform().SetPositionAndRotation(ToGlm(pose.getOrigin()),
                                                                ToGlm(pose.getRotation()));
        writtenBodies.push_back(&native);
    }
    for (Rigidbody::Native* native : writtenBodies)
    {
        native->pose.Take(native->rigidbody->GetTransform());
        native->writtenBack = true;
        const btTransform& pose = native->body->getWorldTransform();
        if (!(pose == native->writtenPose)) // a resting body keeps its bounds
        {
            dynamics.updateSingleAabb(native->body.get());
            native->writtenPose = pose;
            native->changedAt = searchClock;
        }
    }
}

void PhysicsWorld::Impl::NoteWhatIsHeard()
{
    triggerListeners.clear();
    for (Collider::Native* native : colliders)
    {
        native->heard = native->role == PhysicsRole::Unbound ? 0u : HeardHooks(*native->collider);
        if (native->heard & TRIGGER_HOOKS)
            triggerListeners.push_back(native);
    }
}

void PhysicsWorld::Impl::FindTriggerContacts()
{
    // A pair whose two sides kept their poses and shapes since the last search keeps its last
    // answer; only pairs with a side that moved, changed or is new are tested again.
    const std::uint64_t now = searchClock++;
    for (Collider::Native* native : colliders)
    {
        if (native->role != PhysicsRole::Trigger)
            continue;
        Collider::Native& trigger = *native;
        const SceneObject& owner = *trigger.sceneObject;
        const btCollisionObject* object = trigger.bulletObject.get();
        const bool triggerStill = trigger.changedAt < now;
        const std::vector<TriggerTest>& last = trigger.lastTests;
        std::size_t cursor = 0; // candidates come in the same order while nothing moves
        searchTests.clear();
        // A body's parts are told apart one by one.
        auto admit = [&](const btBroadphaseProxy& proxy)
        {
            auto* other = static_cast<const btCollisionObject*>(proxy.m_clientObject);
            return RoleOf(other) == PhysicsRole::Body || !InOneLine(owner, *ObjectOf(other));
        };
        auto visit = [&](Collider::Native& other, const auto& overlaps)
        {
            if (InOneLine(owner, *other.sceneObject))
                return; // never reported, so never tested
            const std::uint64_t otherChanged =
                other.role == PhysicsRole::Part ? other.body->changedAt : other.changedAt;
            const TriggerTest* known = nullptr;
            if (triggerStill && otherChanged < now)
                known = FindTest(last, other.id, cursor);
            const bool touching = known ? known->touching : overlaps();
            searchTests.push_back(TriggerTest{other.id, touching});
            if (touching)
                contacts.Touch(*trigger.collider, trigger.id, *other.collider, other.id, true,
                               ContactTracker::Contact());
        };
        const auto& shape = *static_cast<const btConvexShape*>(object->getCollisionShape());
        if (trigger.heard & TRIGGER_HOOKS)
            ForEachOverlap(broadphase, shape, object->getWorldTransform(), object, admit, visit);
        else // a pair neither side hears is told nothing: only the listeners can be in a pair with it
            ForEachOverlapAmong(triggerListeners, shape, object->getWorldTransform(), object, admit, visit);
        trigger.lastTests.swap(searchTests);
    }
}

void PhysicsWorld::Impl::FindCollisions()
{
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i)
    {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        if (points == 0)
            continue;
        int nearest = 0;
        for (int p = 1; p < points; ++p)
            if (manifold->getContactPoint(p).getDistance() < manifold->getContactPoint(nearest).getDistance())
                nearest = p;
        const btManifoldPoint& point = manifold->getContactPoint(nearest);
        if (point.getDistance() > TOUCH_DISTANCE)
            continue;
        Collider::Native* first = ColliderAt(manifold->getBody0(), point.m_index0);
        Collider::Native* second = ColliderAt(manifold->getBody1(), point.m_index1);
        if (!first || !second || !((first->heard | second->heard) & COLLISION_HOOKS))
            continue;
        ContactTracker::Contact contact;
        contact.point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
        contact.normal = ToGlm(point.m_normalWorldOnB);
        contact.relativeVelocity = VelocityOf(manifold->getBody0()) - VelocityOf(manifold->getBody1());
        contacts.Touch(*first->collider, first->id, *second->collider, second->id, false, contact);
    }
}

} // namespace engine
