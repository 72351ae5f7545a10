// Ray casts and sphere overlaps. Each syncs moved transforms first, then asks Bullet with a filter
// on the broadphase: a proxy's group holds its layer bits (a body's: those of all its parts), so
// objects off the mask are skipped before any shape test, exactly as a raw Bullet query with a
// group mask would. A body's part is checked against the mask once a hit names it.
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/ShapeOverlap.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
// Bullet needs finite ends; no ray in a game goes this far.
constexpr float LONGEST_RAY = 1e6f;

// Filters in two stages: Admits judges a whole Bullet object by its proxy, Resolve the single
// collider that was hit. With mask 0b0100, a body whose parts are on layers 1 and 2 has group
// 0b0110 and is admitted, but a hit on its layer 1 part is refused by Resolve.
struct QueryFilter
{
    LayerMask mask;
    bool triggers;

    bool Admits(const btBroadphaseProxy* proxy) const
    {
        return (static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask) != 0 &&
               (triggers ||
                RoleOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)) != PhysicsRole::Trigger);
    }
    // Null means the hit does not count, either because no collider was found for it or because
    // its layer is off the mask.
    Collider::Native* Resolve(const btCollisionObject* object, int childIndex) const
    {
        Collider::Native* native = PhysicsWorld::Impl::ColliderAt(object, childIndex);
        return native && MaskHasLayer(mask, native->layer) ? native : nullptr;
    }
};

// For a compound, Bullet puts the index of the child that was hit in m_triangleIndex. Without
// shape info there is no child to name, hence -1.
int ChildIndexOf(const btCollisionWorld::LocalRayResult& result)
{
    return result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
}

// Bullet may report the normal in the object's local space. Only the rotation is applied then, as
// a direction must not be moved by the object's position.
btVector3 WorldNormal(const btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace)
{
    return normalInWorldSpace
               ? result.m_hitNormalLocal
               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
}

// Keeps the closest accepted hit. Bullet drops candidates beyond m_closestHitFraction, so each
// accepted hit shortens the ray for those that follow.
struct NearestRay : btCollisionWorld::RayResultCallback
{
    explicit NearestRay(QueryFilter filter) : filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Admits(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        Collider::Native* native = filter.Resolve(result.m_collisionObject, ChildIndexOf(result));
        // Returning the unchanged fraction ignores this hit without shortening the ray, so a
        // collider behind a refused part can still be found.
        if (!native)
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        found = native;
        normal = WorldNormal(result, normalInWorldSpace);
        return result.m_hitFraction;
    }

    QueryFilter filter;
    Collider::Native* found = nullptr;
    btVector3 normal{0.0f, 1.0f, 0.0f};
};

// Collects the accepted hits in the order Bullet reports them, which need not be by distance;
// RaycastAll sorts them afterwards. One body can appear several times, through different parts.
struct EveryRay : btCollisionWorld::RayResultCallback
{
    struct Hit
    {
        float fraction;
        Collider::Native* native;
        btVector3 normal;
    };

    explicit EveryRay(QueryFilter filter) : filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Admits(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        if (Collider::Native* native = filter.Resolve(result.m_collisionObject, ChildIndexOf(result)))
            hits.push_back(Hit{result.m_hitFraction, native, WorldNormal(result, normalInWorldSpace)});
        return m_closestHitFraction; // keep going to the end of the ray
    }

    QueryFilter filter;
    std::vector<Hit> hits;
};

// A usable ray, or false: direction of no length, distance not positive (or not a number).
bool RayEnds(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, glm::vec3& unit,
             float& length)
{
    const float directionLength = glm::length(direction);
    // The comparisons are negated so that NaN, which fails every comparison, is rejected too. The
    // finite check catches a direction of infinite length.
    if (!(directionLength > 0.0f) || !(maxDistance > 0.0f) || !std::isfinite(directionLength))
        return false;
    unit = direction / directionLength;
    // An infinite maxDistance is allowed and capped here: direction (0, 0, 4) with no limit gives
    // unit (0, 0, 1) and length 1e6.
    length = std::min(maxDistance, LONGEST_RAY);
    return std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z);
}

// `fraction` is a share of `length`, so the caller must pass the same capped length it built the
// ray with. A fraction of 0.25 on a ray of 40 gives distance 10.
RaycastHit MakeHit(const glm::vec3& origin, const glm::vec3& unit, float length, float fraction,
                   const Collider::Native& native, const btVector3& normal)
{
    RaycastHit hit;
    hit.distance = fraction * length;
    hit.point = origin + unit * hit.distance;
    const float normalLength = normal.length();
    // A normal of zero length cannot be normalised; the hit then faces straight back along the
    // ray.
    hit.normal = normalLength > 0.0f ? ToGlm(normal / normalLength) : -unit;
    hit.collider = native.collider;
    return hit;
}
} // namespace

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit,
                           QueryTriggers triggers)
{
    return Raycast(ray.origin, ray.direction, maxDistance, mask, hit, triggers);
}

// An unusable ray or an empty mask returns before the sync, so it costs next to nothing. `hit` is
// written only when the result is true.
bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           LayerMask mask, RaycastHit& hit, QueryTriggers triggers)
{
    glm::vec3 unit;
    float length = 0.0f;
    if (!RayEnds(origin, direction, maxDistance, unit, length) || mask == 0)
        return false;
    m_Impl->SyncForQuery();
    NearestRay callback(QueryFilter{mask, triggers == QueryTriggers::Collide});
    callback.m_collisionFilterMask = static_cast<int>(mask);
    m_Impl->dynamics.rayTest(ToBt(origin), ToBt(origin + unit * length), callback);
    if (!callback.found)
        return false;
    // The callback's m_closestHitFraction belongs to `found`, since both are set together in
    // addSingleResult.
    hit = MakeHit(origin, unit, length, callback.m_closestHitFraction, *callback.found, callback.normal);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers)
{
    std::vector<RaycastHit> result;
    glm::vec3 unit;
    float length = 0.0f;
    if (!RayEnds(ray.origin, ray.direction, maxDistance, unit, length) || mask == 0)
        return result;
    m_Impl->SyncForQuery();
    EveryRay callback(QueryFilter{mask, triggers == QueryTriggers::Collide});
    callback.m_collisionFilterMask = static_cast<int>(mask);
    m_Impl->dynamics.rayTest(ToBt(ray.origin), ToBt(ray.origin + unit * length), callback);
    // A stable sort, so hits at the same fraction keep the order in which Bullet reported them.
    std::stable_sort(callback.hits.begin(), callback.hits.end(),
                     [](const EveryRay::Hit& a, const EveryRay::Hit& b) { return a.fraction < b.fraction; });
    result.reserve(callback.hits.size());
    for (const EveryRay::Hit& h : callback.hits)
        result.push_back(MakeHit(ray.origin, unit, length, h.fraction, *h.native, h.normal));
    return result;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                                   QueryTriggers triggers)
{
    std::vector<Collider*> result;
    // Written as a negated comparison so that a NaN radius also gives an empty result.
    if (!(radius > 0.0f) || mask == 0)
        return result;
    m_Impl->SyncForQuery();
    const QueryFilter filter{mask, triggers == QueryTriggers::Collide};
    // The sphere shape belongs to the world and is shared with CheckSphere, so the radius has to
    // be set before each search, and two searches must not run at the same time.
    m_Impl->querySphere.setUnscaledRadius(radius);
    const btTransform pose(btQuaternion::getIdentity(), ToBt(center));
    ForEachOverlap(
        m_Impl->broadphase, m_Impl->querySphere, pose, nullptr,
        [&](const btBroadphaseProxy& proxy) { return filter.Admits(&proxy); },
        [&](Collider::Native& native, const auto& overlaps)
        {
            // The shape test behind overlaps() runs only for a collider that is on the mask and
            // not yet in the result. The search through `result` keeps a collider from being
            // listed twice.
            if (MaskHasLayer(mask, native.layer) &&
                std::find(result.begin(), result.end(), native.collider) == result.end() && overlaps())
                result.push_back(native.collider);
        });
    return result;
}

bool PhysicsWorld::CheckSphere(const glm::vec3& center, float radius, LayerMask mask, QueryTriggers triggers)
{
    if (!(radius > 0.0f) || mask == 0)
        return false;
    m_Impl->SyncForQuery();
    const QueryFilter filter{mask, triggers == QueryTriggers::Collide};
    m_Impl->querySphere.setUnscaledRadius(radius);
    const btTransform pose(btQuaternion::getIdentity(), ToBt(center));
    // Does the work of an early exit: once set, the first lambda refuses further proxies and the
    // second skips overlaps() for the remaining parts of the current object.
    bool found = false;
    ForEachOverlap(
        m_Impl->broadphase, m_Impl->querySphere, pose, nullptr,
        [&](const btBroadphaseProxy& proxy) { return !found && filter.Admits(&proxy); }, // the first will do
        [&](Collider::Native& native, const auto& overlaps)
        { found = found || (MaskHasLayer(mask, native.layer) && overlaps()); });
    return found;
}

} // namespace engine
