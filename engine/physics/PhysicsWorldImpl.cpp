/*
 * Turns collider and rigidbody components into Bullet objects and keeps both sides matched as
 * components come, go, move or change. A new collider waits in a queue until BindUnbound gives it
 * a role: it then gets a collision object of its own or becomes a child of its nearest body's
 * compound, which RebuildBody makes anew. Colliders, bodies and recent movers sit in lists whose
 * entries know their own slot, and changes are stamped with searchClock so the trigger search can
 * tell what stood still. Throughout, neighbours are woken before an object leaves its place, and a
 * shape is freed after whatever points to it has let go.
 */
#include "engine/physics/PhysicsWorldImpl.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterControllerCollider.h"
#include "engine/physics/ColliderShapes.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
constexpr float DEFAULT_GRAVITY = -9.81f;
// Bullet takes a mass of 0 as static, so a zero or negative mass is raised to this for dynamic
// bodies.
constexpr float MIN_MASS = 1e-4f;
// Slower than this (per second, along and about) for Bullet's two seconds, a body is at rest and
// sleeps; well below what the game's moving bodies reach.
constexpr float REST_SPEED = 0.1f;
constexpr float REST_TURN = 0.1f;

btTransform BodyPose(const Transform& transform)
{
    return ToBt(transform.Position(), transform.Rotation());
}

// Per-second drag as Bullet's damping: the same fraction of speed is left after one second.
float DampingOf(float drag)
{
    // Drag 0 gives damping 0; drag 1 gives 1 - e^-1, about 0.63, so some 37% of the speed is left
    // after a second. Negative drag counts as 0, which keeps the result from going below 0.
    return 1.0f - std::exp(-std::max(0.0f, drag));
}

// Removes in constant time by moving the last entry into the gap, so the order of the list is not
// kept: taking A from [A, B, C] leaves [C, B] with C's slot now 0. The item's slot must be its
// current index.
template <class T>
void SwapRemove(std::vector<T*>& list, T& item)
{
    T* last = list.back();
    list[item.slot] = last;
    last->slot = item.slot;
    list.pop_back();
}
} // namespace

btDefaultCollisionConstructionInfo PhysicsWorld::Impl::PoolSizes()
{
    btDefaultCollisionConstructionInfo info;
    // These are no hard limits: when a pool is used up, Bullet's dispatcher allocates from the
    // heap.
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

PhysicsWorld::Impl::Impl(World& owner) : world(owner)
{
    dynamics.setGravity(btVector3(0.0f, DEFAULT_GRAVITY, 0.0f));
    // Resting objects sleep; whoever moves one refreshes its bounds (see SyncTransforms).
    dynamics.setForceUpdateAllAabbs(false);
    // With a callback set, Bullet asks it about each new pair in place of its own group and mask
    // test.
    dynamics.getPairCache()->setOverlapFilterCallback(&pairFilter);
}

// The natives outlive this object, so both sides are cut: Bullet's world lets go of their objects,
// and their pointers to this Impl and to each other are cleared. A null world also lets
// AddCollider and AddBody accept them again.
PhysicsWorld::Impl::~Impl()
{
    // Components normally leave before their world's physics; cut any that did not loose.
    for (Collider::Native* collider : colliders)
    {
        // Parts and waiting colliders have no object of their own; parts leave Bullet's world with
        // their body below.
        if (collider->bulletObject)
            dynamics.removeCollisionObject(collider->bulletObject.get());
        collider->world = nullptr;
        collider->body = nullptr;
    }
    for (Rigidbody::Native* body : bodies)
    {
        if (body->body && body->body->isInWorld())
            dynamics.removeRigidBody(body->body.get());
        body->world = nullptr;
        body->parts.clear();
    }
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld::Impl::AddCollider(Collider& collider)
{
    Collider::Native& native = *collider.GetNative();
    if (native.world)
        return;
    native.collider = &collider;
    native.handle = MakeWeak(&collider);
    native.sceneObject = &collider.GetSceneObject();
    // Id 0 means not numbered yet. Once given, the id stays with the collider when it is removed
    // and added again.
    if (native.id == 0)
        native.id = nextColliderId++;
    native.world = this;
    native.slot = colliders.size();
    colliders.push_back(&native);
    native.layer = native.sceneObject->Layer();
    // Bound at the next sync, so sizes set right after AddComponent are the ones used.
    native.role = PhysicsRole::Unbound;
    unbound.push_back(&native);
}

void PhysicsWorld::Impl::RemoveCollider(Collider& collider)
{
    Collider::Native* native = collider.GetNative();
    if (!native || native->world != this)
        return;
    // A waiting collider has no shape or Bullet object yet, so leaving the queue is enough. The
    // role is reset at the end because Unbind still goes by it.
    if (native->role == PhysicsRole::Unbound)
        unbound.erase(std::find(unbound.begin(), unbound.end(), native));
    else
        Unbind(*native);
    SwapRemove(colliders, *native);
    native->world = nullptr;
    native->role = PhysicsRole::Unbound;
}

void PhysicsWorld::Impl::BindUnbound()
{
    // The queue is emptied before the loop, so anything queued meanwhile would wait for the next
    // call instead of growing the vector being walked.
    std::vector<Collider::Native*> pending;
    pending.swap(unbound);
    for (Collider::Native* native : pending)
        Bind(*native);
}

// The order of the tests decides: a controller or trigger below a body still gets its own object
// and does not become a part. The nearest body is looked up now and not in AddCollider, so a body
// added after the collider but before this sync is found as well.
void PhysicsWorld::Impl::Bind(Collider::Native& native)
{
    Collider& collider = *native.collider;
    if (dynamic_cast<CharacterControllerCollider*>(&collider))
        native.role = PhysicsRole::Controller;
    else if (collider.isTrigger)
        native.role = PhysicsRole::Trigger;
    else if (Rigidbody::Native* body = NearestBody(*native.sceneObject))
    {
        native.role = PhysicsRole::Part;
        native.body = body;
        body->parts.push_back(&native);
        RebuildBody(*body);
        return;
    }
    else
        native.role = PhysicsRole::Static;
    MakeOwnObject(native);
}

// Takes the collider out of Bullet but leaves its role as it was; the caller sets the next one.
void PhysicsWorld::Impl::Unbind(Collider::Native& native)
{
    if (native.role == PhysicsRole::Part)
    {
        Rigidbody::Native* body = native.body;
        body->parts.erase(std::find(body->parts.begin(), body->parts.end(), &native));
        native.body = nullptr;
        native.childIndex = -1;
        RebuildBody(*body); // the compound lets go of the child before its shape goes
        native.shape.reset();
        return;
    }
    DropRecent(native.watch);
    if (native.bulletObject)
    {
        // Triggers and controllers give no contact response, so no sleeping body can be resting on
        // them. Waking comes before removal, while the broadphase still holds the bounds.
        if (native.role == PhysicsRole::Static)
            WakeAround(*native.bulletObject);
        // World, object, shape, in this order: each points to the next, so freeing them the other
        // way round would leave a dangling pointer.
        dynamics.removeCollisionObject(native.bulletObject.get());
        native.bulletObject.reset();
    }
    native.shape.reset();
}

void PhysicsWorld::Impl::MakeOwnObject(Collider::Native& native)
{
    const Transform& transform = native.collider->GetTransform();
    native.shapeScale = transform.LossyScale();
    native.shape = MakeShape(*native.collider, native.shapeScale);
    native.bulletObject = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *native.bulletObject;
    object.setCollisionShape(native.shape.get());
    object.setUserIndex(static_cast<int>(native.role));
    // ColliderAt casts this pointer back to Collider::Native. A body stores a Rigidbody::Native in
    // the same place, so the role has to be checked before any cast.
    object.setUserPointer(&native);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (native.role == PhysicsRole::Controller)
        flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
    else if (native.role == PhysicsRole::Trigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    // Asleep, the step leaves its bounds alone; SyncTransforms refreshes them when it moves.
    object.forceActivationState(ISLAND_SLEEPING);
    object.setWorldTransform(ColliderPose(*native.collider));
    native.pose.Take(transform);
    // FindTriggerContacts takes the clock's value and then raises it, and calls a side still when
    // its stamp is lower. Stamped at 7, the collider is tested again by the search numbered 7,
    // while search 8 may reuse the answer.
    native.changedAt = searchClock;
    MarkRecent(native);
    dynamics.addCollisionObject(&object, static_cast<int>(LayerBit(native.layer)), -1);
    if (native.role == PhysicsRole::Static)
        WakeAround(object);
}

void PhysicsWorld::Impl::PlaceOwnObject(Collider::Native& native)
{
    const Transform& transform = native.collider->GetTransform();
    btCollisionObject& object = *native.bulletObject;
    const bool solid = native.role == PhysicsRole::Static;
    // Woken twice: here for bodies that lean on it at the old place, and at the end for those near
    // the new one.
    if (solid)
        WakeAround(object);
    const glm::vec3 scale = transform.LossyScale();
    // The scale is built into the shape, so a new scale needs a new shape, while a plain move
    // keeps the old one.
    if (scale != native.shapeScale)
    {
        std::unique_ptr<btCollisionShape> shape = MakeShape(*native.collider, scale);
        object.setCollisionShape(shape.get());
        // Cached collision algorithms of its pairs were made for the old shape. They are dropped
        // before that shape is freed by the assignment below, and Bullet makes new ones when
        // needed.
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher);
        native.shape = std::move(shape);
        native.shapeScale = scale;
    }
    if (native.role == PhysicsRole::Controller)
        object.setWorldTransform(ColliderPose(*native.collider));
    else // the common case, every time something moves: no type tests
        object.setWorldTransform(
            ToBt(transform.TransformPoint(native.collider->center), transform.Rotation()));
    dynamics.updateSingleAabb(&object);
    native.pose.Take(transform);
    native.changedAt = searchClock;
    if (solid)
        WakeAround(object);
}

// The collider must be bound, as a waiting one has no Bullet object to ask; both syncs see to that
// by binding the queue first. The new layer must already be in native.layer.
void PhysicsWorld::Impl::OnLayerChanged(Collider::Native& native)
{
    if (native.role == PhysicsRole::Part)
        UpdateLayerBits(*native.body);
    else if (btBroadphaseProxy* proxy = native.bulletObject->getBroadphaseHandle())
        proxy->m_collisionFilterGroup = static_cast<int>(LayerBit(native.layer));
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::Impl::AddBody(Rigidbody& rigidbody)
{
    Rigidbody::Native& native = *rigidbody.GetNative();
    if (native.world)
        return;
    native.rigidbody = &rigidbody;
    native.handle = MakeWeak(&rigidbody);
    // Has to be set before the loop below, since NearestBody passes over bodies that are not in
    // this world.
    native.world = this;
    native.slot = bodies.size();
    bodies.push_back(&native);
    ++bodyChanges;
    native.compound = std::make_unique<btCompoundShape>();
    // The mass of 1 serves construction only; RebuildBody brings in the real one through
    // ApplyBodySettings. Without a motion state, poses are set and read directly on the body.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, native.compound.get());
    native.body = std::make_unique<btRigidBody>(info);
    native.body->setUserIndex(static_cast<int>(PhysicsRole::Body));
    native.body->setUserPointer(&native);
    native.body->setSleepingThresholds(REST_SPEED, REST_TURN);
    // The colliders below it that have no nearer body are its parts from now on.
    for (Collider* collider : rigidbody.GetSceneObject().GetComponentsInChildren<Collider>())
    {
        Collider::Native* part = collider->GetNative();
        // Waiting colliders are left out because Bind will find this body when their turn comes.
        if (!part || part->world != this || part->role == PhysicsRole::Unbound ||
            part->role == PhysicsRole::Trigger || part->role == PhysicsRole::Controller ||
            NearestBody(*part->sceneObject) != &native)
            continue;
        // If it was part of a body further up, this also rebuilds that body without it.
        Unbind(*part);
        part->role = PhysicsRole::Part;
        part->body = &native;
        native.parts.push_back(part);
    }
    // One rebuild covers all adopted parts. It is needed without any as well, because it is what
    // first adds the body to Bullet's world.
    RebuildBody(native);
    MarkRecent(native);
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& rigidbody)
{
    Rigidbody::Native* native = rigidbody.GetNative();
    if (!native || native->world != this)
        return;
    // Cleared first, so that NearestBody no longer finds this body when its parts are bound again
    // at the end.
    native->world = nullptr;
    SwapRemove(bodies, *native);
    ++bodyChanges;
    DropRecent(native->watch);
    if (native->body->isInWorld())
    {
        WakeAround(*native->body);
        dynamics.removeRigidBody(native->body.get());
    }
    std::vector<Collider::Native*> parts;
    parts.swap(native->parts);
    native->body.reset();
    native->compound.reset(); // no compound refers to the parts' shapes any more
    for (Collider::Native* part : parts)
    {
        part->body = nullptr;
        part->childIndex = -1;
        part->shape.reset();
        Bind(*part); // to a body further up, or standing alone
    }
}

// Replaces the compound with one built from the current parts, poses and scales, and puts the body
// at its transform. Velocities are not reset, unlike in SetKinematic, so a moving body keeps its
// motion when its shape changes.
void PhysicsWorld::Impl::RebuildBody(Rigidbody::Native& native)
{
    btRigidBody& body = *native.body;
    if (body.isInWorld())
    {
        WakeAround(body);
        // Out of the world while its shape is swapped: removal discards the pairs and contacts
        // made with the old compound, and adding it again finds new ones.
        dynamics.removeRigidBody(&body);
    }
    const Transform& transform = native.rigidbody->GetTransform();
    const btTransform bodyPose = BodyPose(transform);
    // Takes a world pose into the body's space. With an unrotated body at x = 2, a collider at x =
    // 5 becomes a child at x = 3.
    const btTransform toBody = bodyPose.inverse();
    auto compound = std::make_unique<btCompoundShape>();
    std::vector<std::unique_ptr<btCollisionShape>> retired; // still in the old compound until it goes
    for (std::size_t i = 0; i < native.parts.size(); ++i)
    {
        Collider::Native& part = *native.parts[i];
        part.shapeScale = part.collider->GetTransform().LossyScale();
        retired.push_back(std::move(part.shape));
        part.shape = MakeShape(*part.collider, part.shapeScale);
        // A child's index equals its place in parts; ColliderAt relies on this to turn a contact's
        // index back into a collider.
        part.childIndex = static_cast<int>(i);
        compound->addChildShape(toBody * ColliderPose(*part.collider), part.shape.get());
    }
    // The body is given the new compound before the next line frees the old one. The retired
    // shapes go last, when the function returns.
    body.setCollisionShape(compound.get());
    native.compound = std::move(compound);
    body.setWorldTransform(bodyPose);
    body.setInterpolationWorldTransform(bodyPose);
    native.pose.Take(transform);
    native.writtenBack = false;
    native.changedAt = searchClock;
    // Needs the new compound in place for the inertia, and must come before addRigidBody, which
    // sorts bodies by their static and kinematic flags.
    ApplyBodySettings(native);
    UpdateLayerBits(native);
    dynamics.addRigidBody(&body, native.layerBits, -1);
    WakeAround(body);
}

// The body's group is the union of its parts' layer bits, 0 when it has no parts. While the body
// is out of the world there is no proxy, and the bits are just stored for the next addRigidBody.
void PhysicsWorld::Impl::UpdateLayerBits(Rigidbody::Native& native)
{
    unsigned bits = 0;
    for (const Collider::Native* part : native.parts)
        bits |= LayerBit(part->layer);
    native.layerBits = static_cast<int>(bits);
    if (btBroadphaseProxy* proxy = native.body->getBroadphaseHandle())
        proxy->m_collisionFilterGroup = native.layerBits;
}

void PhysicsWorld::Impl::ApplyBodySettings(Rigidbody::Native& native)
{
    const Rigidbody& rigidbody = *native.rigidbody;
    btRigidBody& body = *native.body;
    // The raw values are kept, not the clamped ones, for RefreshBodySettings to compare: a mass of
    // -1 is stored as -1 though Bullet gets 0.0001. Storing the clamped mass would look like a
    // change at every step.
    native.mass = rigidbody.mass;
    native.drag = rigidbody.drag;
    native.angularDrag = rigidbody.angularDrag;
    native.useGravity = rigidbody.useGravity;
    // Read before setMassProps, which sets the static flag itself when the mass is 0; writing
    // these flags back afterwards removes it again.
    const int flags = body.getCollisionFlags() &
                      ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (rigidbody.IsKinematic())
    {
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT); // not static as well
    }
    else
    {
        const float mass = std::max(MIN_MASS, rigidbody.mass);
        btVector3 inertia(mass, mass, mass);
        // An empty compound has no extents to compute an inertia from, so the mass stands in on
        // each axis: mass 2 gives (2, 2, 2).
        if (native.compound->getNumChildShapes() > 0)
            native.compound->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.setCollisionFlags(flags);
    }
    // setMassProps changes the local inertia; this carries it over to the world-space tensor for
    // the current rotation.
    body.updateInertiaTensor();
    body.setDamping(DampingOf(rigidbody.drag), DampingOf(rigidbody.angularDrag));
    // Settings changed: awake. A dynamic body without gravity never sleeps, as nothing brings it
    // to rest and a slow drift is its motion.
    if (!rigidbody.IsKinematic() && !rigidbody.useGravity)
        body.forceActivationState(DISABLE_DEACTIVATION);
    else if (body.getActivationState() == DISABLE_DEACTIVATION)
        body.forceActivationState(ACTIVE_TAG);
    // Bullet's ordinary state change does not lead out of DISABLE_DEACTIVATION, hence the forced
    // states above. This call also restarts the time counted towards sleep.
    body.activate(true);
    if (rigidbody.useGravity)
    {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(dynamics.getGravity());
    }
    else
    {
        // Without this flag, Bullet would give the body the world's gravity again when it is added
        // or when the world's gravity is set.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
}

void PhysicsWorld::Impl::RefreshBodySettings(Rigidbody::Native& native)
{
    const Rigidbody& rigidbody = *native.rigidbody;
    // Compared before each step, so plain writes to these fields take effect without a call. The
    // kind of body is not compared, as a change of it also needs the removal and re-adding done in
    // SetKinematic.
    if (rigidbody.mass != native.mass || rigidbody.drag != native.drag ||
        rigidbody.angularDrag != native.angularDrag || rigidbody.useGravity != native.useGravity)
        ApplyBodySettings(native);
}

// Serves both directions: ApplyBodySettings reads the new kind from the component, which must
// therefore be changed before this call.
void PhysicsWorld::Impl::SetKinematic(Rigidbody::Native& native)
{
    btRigidBody& body = *native.body;
    if (body.isInWorld())
    {
        WakeAround(body);
        dynamics.removeRigidBody(&body);
    }
    // It starts from where its transform is now, at rest.
    const Transform& transform = native.rigidbody->GetTransform();
    body.setWorldTransform(BodyPose(transform));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    native.pose.Take(transform);
    native.writtenBack = false;
    native.changedAt = searchClock;
    // A body turned dynamic would otherwise fly on with the velocity of its kinematic motion.
    body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.clearForces();
    ApplyBodySettings(native);
    dynamics.addRigidBody(&body, native.layerBits, -1); // pairs are filtered again for the new kind
}

void PhysicsWorld::Impl::TeleportBody(Rigidbody::Native& native)
{
    btRigidBody& body = *native.body;
    if (body.isInWorld())
        WakeAround(body);
    const Transform& transform = native.rigidbody->GetTransform();
    const btTransform pose = BodyPose(transform);
    body.setWorldTransform(pose);
    // Setting both poses keeps the jump from being taken for movement. The velocities are left
    // alone, so a falling body goes on falling from the new place.
    body.setInterpolationWorldTransform(pose);
    body.activate(true);
    if (body.isInWorld())
        dynamics.updateSingleAabb(&body);
    native.pose.Take(transform);
    // Keeps the next write-back from skipping the body as unchanged.
    native.writtenBack = false;
    native.changedAt = searchClock;
}

// ---------------------------------------------------------------- recent movers

void PhysicsWorld::Impl::MarkRecent(Collider::Native& collider)
{
    // One of the two pointers is set per entry; readers test collider first and otherwise take
    // body.
    Recent entry;
    entry.collider = &collider;
    MarkRecent(collider.watch, entry);
}

void PhysicsWorld::Impl::MarkRecent(Rigidbody::Native& body)
{
    Recent entry;
    entry.body = &body;
    MarkRecent(body.watch, entry);
}

void PhysicsWorld::Impl::MarkRecent(PoseWatch& watch, const Recent& entry)
{
    // Reset for an entry already listed too, so an object that keeps moving stays in the list.
    watch.quietChecks = 0;
    if (watch.recent)
        return;
    watch.recent = true;
    watch.slot = recent.size();
    recent.push_back(entry);
}

// The last entry moves into the freed slot. A loop that drops entry i must therefore look at i
// again before going on, as both sync loops do.
void PhysicsWorld::Impl::DropRecent(PoseWatch& watch)
{
    if (!watch.recent)
        return;
    watch.recent = false;
    const Recent last = recent.back();
    recent[watch.slot] = last;
    (last.collider ? last.collider->watch : last.body->watch).slot = watch.slot;
    recent.pop_back();
}

// ---------------------------------------------------------------- sleeping

void PhysicsWorld::Impl::WakeAround(const btCollisionObject& object)
{
    // Counted after each simulation step. Bodies woken since then do not lower it, which at worst
    // costs a search that finds nobody.
    if (sleepingBodies == 0)
        return;
    struct Wake : btBroadphaseAabbCallback
    {
        bool process(const btBroadphaseProxy* proxy) override
        {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (RoleOf(other) == PhysicsRole::Body && !other->isStaticOrKinematicObject() &&
                other->getActivationState() == ISLAND_SLEEPING)
                other->activate(true);
            return true;
        }
    } wake;
    btVector3 min;
    btVector3 max;
    // These are the bounds of the last update, so before a move the search covers the old place,
    // and after updateSingleAabb the new one. An object outside the world has none, and they are
    // computed from its shape.
    if (const btBroadphaseProxy* proxy = object.getBroadphaseHandle())
    {
        min = proxy->m_aabbMin;
        max = proxy->m_aabbMax;
    }
    else
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    broadphase.aabbTest(min, max, wake);
}

// ---------------------------------------------------------------- lookups

Rigidbody::Native* PhysicsWorld::Impl::NearestBody(const SceneObject& object) const
{
    // Starts at the object itself and goes up. A body that is disabled or belongs to another world
    // does not end the search; the next one further up is taken.
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (const auto& component : o->Components())
            if (auto* rigidbody = dynamic_cast<Rigidbody*>(component.get()))
                if (Rigidbody::Native* native = rigidbody->GetNative(); native && native->world == this)
                    return native;
    return nullptr;
}

// For anything but a body the index is ignored. On a body, an index outside parts, such as -1,
// falls back to the first part, and a body without parts gives nullptr, which callers have to
// expect.
Collider::Native* PhysicsWorld::Impl::ColliderAt(const btCollisionObject* object, int childIndex)
{
    if (RoleOf(object) != PhysicsRole::Body)
        return static_cast<Collider::Native*>(object->getUserPointer());
    auto* body = static_cast<Rigidbody::Native*>(object->getUserPointer());
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < body->parts.size())
        return body->parts[static_cast<std::size_t>(childIndex)];
    return body->parts.empty() ? nullptr : body->parts.front();
}

} // namespace engine
