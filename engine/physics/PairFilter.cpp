/*
 * Tells Bullet's broadphase which pairs may go on to contact testing. The roles and the static or
 * kinematic flags are tested first, and only pairs that pass have their scene objects looked up
 * and compared in the hierarchy.
 */
#include "engine/physics/PairFilter.h"

#include "engine/core/SceneObject.h"

namespace engine
{

// The role decides the type behind the user pointer: Rigidbody::Native for a Body,
// Collider::Native for the rest. Role and pointer must therefore be set to match, or the cast
// reads the wrong struct.
const SceneObject* ObjectOf(const btCollisionObject* object)
{
    if (RoleOf(object) == PhysicsRole::Body)
    {
        auto* body = static_cast<const Rigidbody::Native*>(object->getUserPointer());
        return &body->rigidbody->GetSceneObject();
    }
    auto* collider = static_cast<const Collider::Native*>(object->getUserPointer());
    return collider->sceneObject;
}

bool InOneLine(const SceneObject& a, const SceneObject& b)
{
    return a.GetTransform().IsChildOf(&b.GetTransform()) || b.GetTransform().IsChildOf(&a.GetTransform());
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const
{
    auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    const PhysicsRole roleA = RoleOf(a);
    const PhysicsRole roleB = RoleOf(b);
    if (roleA == PhysicsRole::Trigger || roleB == PhysicsRole::Trigger || roleA == PhysicsRole::Controller ||
        roleB == PhysicsRole::Controller)
        return false;
    if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject())
        return false;
    return !InOneLine(*ObjectOf(a), *ObjectOf(b));
}

} // namespace engine
