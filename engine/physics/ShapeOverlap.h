#pragma once
// Which colliders a convex shape overlaps (private to engine/physics). Triggers and sphere queries
// only need a yes or no per collider, so this asks GJK for the distance between the two shapes and
// skips the contact points and penetration depths that Bullet's contact test works out, which cost
// most of its time. Touching counts as overlapping.
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine
{

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB);

// Calls `visit(Collider::Native& other, const Test& overlaps)` for each collider whose Bullet
// object `admit(const btBroadphaseProxy&)` lets through and whose bounds meet those of `shape` at
// `pose`; `self` is skipped. `overlaps()` runs the exact test, so a visitor can rule a collider out
// by cheaper means first.
template <class Admit, class Visit>
void ForEachOverlap(btBroadphaseInterface& broadphase, const btConvexShape& shape, const btTransform& pose,
                    const btCollisionObject* self, const Admit& admit, const Visit& visit)
{
    struct Scan : btBroadphaseAabbCallback
    {
        Scan(const btConvexShape& shape, const btTransform& pose, const btCollisionObject* self,
             const Admit& admit, const Visit& visit)
            : shape(shape), pose(pose), self(self), admit(admit), visit(visit)
        {
        }

        bool process(const btBroadphaseProxy* proxy) override
        {
            auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object == self || !admit(*proxy))
                return true;
            if (RoleOf(object) != PhysicsRole::Body)
            {
                visit(*static_cast<Collider::Native*>(object->getUserPointer()),
                      [&]
                      {
                          return ConvexOverlap(
                              shape, pose, *static_cast<const btConvexShape*>(object->getCollisionShape()),
                              object->getWorldTransform());
                      });
                return true;
            }
            auto* body = static_cast<const Rigidbody::Native*>(object->getUserPointer());
            auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
            const int children =
                std::min(compound->getNumChildShapes(), static_cast<int>(body->parts.size()));
            for (int i = 0; i < children; ++i)
                visit(*body->parts[static_cast<std::size_t>(i)],
                      [&]
                      {
                          return ConvexOverlap(shape, pose,
                                               *static_cast<const btConvexShape*>(compound->getChildShape(i)),
                                               object->getWorldTransform() * compound->getChildTransform(i));
                      });
            return true;
        }

        const btConvexShape& shape;
        const btTransform& pose;
        const btCollisionObject* self;
        const Admit& admit;
        const Visit& visit;
    };
    btVector3 min;
    btVector3 max;
    shape.getAabb(pose, min, max);
    Scan scan(shape, pose, self, admit, visit);
    broadphase.aabbTest(min, max, scan);
}

// As ForEachOverlap, but only among `candidates` (registered colliders, each at most once): the
// bounds test is the broadphase's own, so the colliders visited are those ForEachOverlap would
// visit, less the ones not in `candidates`; they are visited in the order of `candidates`.
template <class Admit, class Visit>
void ForEachOverlapAmong(const std::vector<Collider::Native*>& candidates, const btConvexShape& shape,
                         const btTransform& pose, const btCollisionObject* self, const Admit& admit,
                         const Visit& visit)
{
    btVector3 min;
    btVector3 max;
    shape.getAabb(pose, min, max);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(min, max);
    for (Collider::Native* candidate : candidates)
    {
        const btCollisionObject* object = candidate->role == PhysicsRole::Part
                                              ? candidate->body->body.get()
                                              : candidate->bulletObject.get();
        if (!object || object == self)
            continue;
        const auto* proxy = static_cast<const btDbvtProxy*>(object->getBroadphaseHandle());
        if (!proxy || !proxy->leaf || !Intersect(proxy->leaf->volume, bounds) || !admit(*proxy))
            continue;
        if (candidate->role != PhysicsRole::Part)
        {
            visit(*candidate,
                  [&]
                  {
                      return ConvexOverlap(shape, pose,
                                           *static_cast<const btConvexShape*>(object->getCollisionShape()),
                                           object->getWorldTransform());
                  });
            continue;
        }
        auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
        const int i = candidate->childIndex;
        if (i < 0 || i >= compound->getNumChildShapes())
            continue;
        visit(*candidate,
              [&]
              {
                  return ConvexOverlap(shape, pose,
                                       *static_cast<const btConvexShape*>(compound->getChildShape(i)),
                                       object->getWorldTransform() * compound->getChildTransform(i));
              });
    }
}

} // namespace engine
