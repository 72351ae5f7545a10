/*
 * Resolves one capsule move as three sweeps: up, across and down. Move orders these phases, Slide
 * repeats Sweep while turning the leftover motion along each surface, and Sweep asks Bullet for
 * the nearest hit that CapsuleSweep accepts. Only a local position advances, so the physics world
 * and the transform stay untouched and the caller applies the returned displacement. Contact flags
 * gather across the phases, and the down phase decides whether the character counts as grounded.
 */
#include "engine/physics/CharacterMotion.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace engine
{
namespace
{
constexpr float WALKABLE = 0.7f; // about cos 45 degrees
// Upper limit on sweeps per Slide; motion still left after the last one is dropped, which bounds
// the work in tight corners.
constexpr int SLIDES = 4;
// Shorter motions count as none, which also keeps the divisions by length away from zero.
constexpr float TINY = 1e-6f;

unsigned Classify(const glm::vec3& normal)
{
    if (normal.y > WALKABLE)
        return COLLIDED_BELOW;
    if (normal.y < -WALKABLE)
        return COLLIDED_ABOVE;
    return COLLIDED_SIDES;
}

// The nearest blocking hit of the capsule's sweep.
struct CapsuleSweep : btCollisionWorld::ConvexResultCallback
{
    CapsuleSweep(const btCollisionObject* self, const SceneObject& owner, LayerMask mask,
                 const btVector3& direction)
        : self(self), owner(owner), mask(mask), direction(direction)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == self || (static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask) == 0)
            return false;
        const PhysicsRole role = RoleOf(object);
        if (role == PhysicsRole::Trigger)
            return false;
        // A body passes here even when it is in the owner's line, because addSingleResult judges
        // the single collider that was hit.
        return role == PhysicsRole::Body || !InOneLine(owner, *ObjectOf(object));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        const btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal
                                               : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                     result.m_hitNormalLocal;
        // What it moves away from or along does not stop it, so touching a floor or a wall never
        // sticks it in place.
        if (n.dot(direction) >= -1e-4f)
            return m_closestHitFraction;
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const Collider::Native* native = PhysicsWorld::Impl::ColliderAt(result.m_hitCollisionObject, child);
        if (!native || !MaskHasLayer(mask, native->layer) || InOneLine(owner, *native->sceneObject))
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        normal = n;
        point = result.m_hitPointLocal; // world space for convex casts
        hit = true;
        return result.m_hitFraction;
    }

    const btCollisionObject* self;
    const SceneObject& owner;
    LayerMask mask;
    btVector3 direction;
    btVector3 normal{0.0f, 1.0f, 0.0f};
    btVector3 point{0.0f, 0.0f, 0.0f};
    bool hit = false;
};
} // namespace

CharacterMotion::Hit CharacterMotion::Sweep(const glm::vec3& from, const glm::vec3& delta) const
{
    Hit result;
    const float length = glm::length(delta);
    if (length < TINY)
        return result;
    CapsuleSweep sweep(self, owner, mask, ToBt(delta / length));
    sweep.m_collisionFilterMask = static_cast<int>(mask);
    const btQuaternion upright = btQuaternion::getIdentity();
    world.dynamics.convexSweepTest(&capsule, btTransform(upright, ToBt(from)),
                                   btTransform(upright, ToBt(from + delta)), sweep);
    if (!sweep.hit)
        return result;
    result.hit = true;
    result.fraction = sweep.m_closestHitFraction;
    const float normalLength = sweep.normal.length();
    // Without a usable normal, the surface is taken to face straight against the motion.
    result.normal = normalLength > 0.0f ? ToGlm(sweep.normal / normalLength) : -delta / length;
    result.point = ToGlm(sweep.point);
    return result;
}

glm::vec3 CharacterMotion::Slide(glm::vec3 position, glm::vec3 motion, unsigned& flags) const
{
    for (int i = 0; i < SLIDES; ++i)
    {
        const float length = glm::length(motion);
        if (length < TINY)
            break;
        const Hit hit = Sweep(position, motion);
        if (!hit.hit)
            return position + motion;
        const glm::vec3 direction = motion / length;
        // Stop `skin` away from the surface, measured along its normal.
        const float approach = std::max(0.1f, -glm::dot(direction, hit.normal));
        const float travel = std::max(0.0f, hit.fraction * length - skin / approach);
        position += direction * travel;
        const unsigned kind = Classify(hit.normal);
        flags |= kind;
        glm::vec3 surface = hit.normal;
        // With normal (0.8, 0.6, 0) and (-0.5, 0, 0) left to go, the raw normal would give a climb
        // of 0.24; the flattened one, (1, 0, 0), leaves no motion. Vertical motion keeps the real
        // normal, so a fall can follow the slope.
        if (kind == COLLIDED_SIDES && motion.y == 0.0f)
        {
            // Steep ground is a wall to walk against: slide along it, not up it.
            surface.y = 0.0f;
            const float flat = glm::length(surface);
            surface = flat > TINY ? surface / flat : -direction;
        }
        motion = direction * (length - travel);
        motion -= surface * glm::dot(motion, surface); // what is left, along the surface
    }
    return position;
}

CharacterMotion::Result CharacterMotion::Move(const glm::vec3& center, const glm::vec3& motion,
                                              bool wasGrounded) const
{
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 horizontal(motion.x, 0.0f, motion.z);
    const float vertical = motion.y;
    Result result;
    glm::vec3 position = center;

    // 1. Up: the step height when walking on ground, and any upward motion.
    const float rise = wasGrounded && glm::length(horizontal) > TINY ? std::max(0.0f, stepOffset) : 0.0f;
    const float upward = rise + std::max(0.0f, vertical);
    float risen = 0.0f;
    if (upward > 0.0f)
    {
        const Hit hit = Sweep(position, up * upward);
        const float travel = hit.hit ? std::max(0.0f, hit.fraction * upward - skin) : upward;
        position += up * travel;
        // Only the step's share is taken back in phase 3. With a rise of 0.3 and upward motion of
        // 0.1 unobstructed, 0.4 is climbed and 0.3 returned, a net 0.1.
        risen = std::min(rise, travel);
        // A ceiling that merely cuts the step rise short isn't reported.
        if (hit.hit && vertical > 0.0f)
            result.flags |= COLLIDED_ABOVE;
    }

    // 2. Across, sliding along walls.
    position = Slide(position, horizontal, result.flags);

    // 3. Down: back from the step height and any downward motion, and a little further to find ground.
    const float downward = risen + std::max(0.0f, -vertical);
    // A capsule resting one skin above the floor still finds it: with skin 0.02 and no motion, the
    // probe of 0.04 hits at about half, travel clamps to 0 and the ground is reported.
    const float probe = downward + 2.0f * skin;
    const Hit ground = Sweep(position, -up * probe);
    if (!ground.hit)
        position -= up * downward;
    else
    {
        // The cap at `downward` means ground found only by the extra reach is noted without
        // pulling the capsule down to it.
        const float travel = std::clamp(ground.fraction * probe - skin, 0.0f, downward);
        position -= up * travel;
        // Measured from where the move began, so the rise in phase 1 doesn't raise the limit for
        // step edges.
        const float feet = center.y - halfHeight;
        // A rounded cap on an edge can get a normal too slanted for ground, so height decides
        // instead: with feet at 0, step offset 0.3 and skin 0.02, contacts up to 0.32 carry it.
        const bool stepEdge = wasGrounded && ground.point.y <= feet + std::max(0.0f, stepOffset) + skin;
        const unsigned kind = Classify(ground.normal);
        if (kind == COLLIDED_BELOW || stepEdge)
            result.flags |= COLLIDED_BELOW;
        else // too steep to stand on: slide down along it
        {
            result.flags |= kind;
            // Spends only the part of the descent not yet travelled.
            position = Slide(position, -up * (downward - travel), result.flags);
        }
    }
    result.displacement = position - center;
    return result;
}

} // namespace engine
