#include "engine/physics/ShapeOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine
{

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB)
{
    btGjkEpaSolver2::sResults result;
    // The distance between the shapes' cores, which their margins then round off.
    if (btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(), result))
        return result.distance <= a.getMargin() + b.getMargin();
    // The cores overlap, or GJK gave up on shapes that are as good as touching.
    return result.status == btGjkEpaSolver2::sResults::Penetrating ||
           result.status == btGjkEpaSolver2::sResults::GJK_Failed;
}

} // namespace engine
