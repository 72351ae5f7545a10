// The physics step: transforms in, one simulation step, bodies out, then contacts and callbacks.
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <utility>

namespace engine
{
namespace
{
// Bullet keeps contact points a little apart from touching; closer than this counts as touching.
constexpr float TOUCH_DISTANCE = 0.01f;

int Depth(const Transform& transform)
{
    int depth = 0;
    for (const Transform* t = transform.Parent(); t; t = t->Parent())
        ++depth;
    return depth;
}

glm::vec3 VelocityOf(const btCollisionObject* object)
{
    if (RoleOf(object) != PhysicsRole::Body)
        return glm::vec3(0.0f);
    auto* body = static_cast<const Rigidbody::Native*>(object->getUserPointer());
    // A kinematic body's velocity is what it moved through in this step.
    return object->isKinematicObject() ? ToGlm(body->body->getLinearVelocity()) : body->velocityBeforeStep;
}

// Every collider that overlaps one trigger.
struct TriggerScan : btCollisionWorld::ContactResultCallback
{
    TriggerScan(ContactTracker& tracker, Collider::Native& trigger) : tracker(tracker), trigger(trigger) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // A body's parts are told apart once the contact names the child.
        return RoleOf(other) == PhysicsRole::Body || !InOneLine(*trigger.sceneObject, *ObjectOf(other));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override
    {
        if (point.getDistance() > 0.0f) // some shape pairs report near misses as well
            return 0.0f;
        const bool triggerFirst = wrap0->getCollisionObject() == trigger.bulletObject.get();
        const btCollisionObject* other =
            triggerFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        Collider::Native* native = PhysicsWorld::Impl::ColliderAt(other, triggerFirst ? index1 : index0);
        if (native && !InOneLine(*trigger.sceneObject, *native->sceneObject))
            tracker.Touch(*trigger.collider, trigger.id, *native->collider, native->id, true,
                          ContactTracker::Contact());
        return 0.0f;
    }

    ContactTracker& tracker;
    Collider::Native& trigger;
};
} // namespace

void PhysicsWorld::Impl::SyncTransforms()
{
    for (Collider::Native* native : colliders)
    {
        const int layer = native->sceneObject->Layer();
        if (layer != native->layer)
        {
            native->layer = layer;
            OnLayerChanged(*native);
        }
        if (native->role != PhysicsRole::Part && !native->pose.Holds())
            PlaceOwnObject(*native);
    }
    for (Rigidbody::Native* native : bodies)
    {
        if (native->pose.Holds())
            continue;
        if (native->body->isKinematicObject())
        {
            // Only the current pose: Bullet derives the kinematic velocity from the previous one.
            const Transform& transform = native->rigidbody->GetTransform();
            native->body->setWorldTransform(ToBt(transform.Position(), transform.Rotation()));
            dynamics.updateSingleAabb(native->body.get());
            native->pose.Take(transform);
        }
        else
            TeleportBody(*native); // moved by code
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
    WriteBackBodies();
    SyncTransforms(); // colliders riding on the bodies that just moved
    contacts.BeginStep();
    FindTriggerContacts();
    FindCollisions();
    stepping = false;
    contacts.FinishStep();
}

void PhysicsWorld::Impl::WriteBackBodies()
{
    // Parents first: a child's world pose is set through its parent's new one.
    std::vector<std::pair<int, Rigidbody::Native*>> moving;
    for (Rigidbody::Native* native : bodies)
        if (!native->body->isStaticOrKinematicObject())
            moving.emplace_back(Depth(native->rigidbody->GetTransform()), native);
    std::stable_sort(moving.begin(), moving.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& entry : moving)
    {
        const btTransform& pose = entry.second->body->getWorldTransform();
        entry.second->rigidbody->GetTransform().SetPositionAndRotation(ToGlm(pose.getOrigin()),
                                                                       ToGlm(pose.getRotation()));
    }
    for (auto& entry : moving)
    {
        entry.second->pose.Take(entry.second->rigidbody->GetTransform());
        dynamics.updateSingleAabb(entry.second->body.get());
    }
}

void PhysicsWorld::Impl::FindTriggerContacts()
{
    for (Collider::Native* native : colliders)
        if (native->role == PhysicsRole::Trigger)
        {
            TriggerScan scan(contacts, *native);
            dynamics.contactTest(native->bulletObject.get(), scan);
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
        if (!first || !second)
            continue;
        ContactTracker::Contact contact;
        contact.point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
        contact.normal = ToGlm(point.m_normalWorldOnB);
        contact.relativeVelocity = VelocityOf(manifold->getBody0()) - VelocityOf(manifold->getBody1());
        contacts.Touch(*first->collider, first->id, *second->collider, second->id, false, contact);
    }
}

} // namespace engine
