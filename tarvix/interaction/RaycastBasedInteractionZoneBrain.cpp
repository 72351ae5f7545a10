/*
 * Wakes an idle zone by casting a ray in the host's direction and comparing the distance of the
 * hit with the begin distance. The host's position only sets the direction; its own distance is
 * never compared.
 */
#include "interaction/RaycastBasedInteractionZoneBrain.h"

#include "interaction/InteractionZone.h"
#include "interaction/RaycastBasedIZBStates.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace Tarvix::Tech::IS
{
namespace
{
constexpr float UNLIMITED = 1.0e6f; // far past any map: the ray has no length of its own
} // namespace

const std::type_info& RaycastBasedInteractionZoneBrain::IdleState() const
{
    return typeid(RaycastBasedIZBIdle);
}

bool RaycastBasedInteractionZoneBrain::HostWithinReach() const
{
    const engine::SceneObject* host = HostTransform();
    const IS::InteractionZone* zone = InteractionZone();
    if (!host || !zone)
        return false;
    const glm::vec3 toHost = host->GetTransform().Position() - GetTransform().Position();
    // A host exactly at the brain's position gives no direction, and normalising a zero vector
    // would produce NaNs.
    if (glm::dot(toHost, toHost) <= 0.0f)
        return false;
    engine::RaycastHit hit;
    const bool hitSomething = engine::PhysicsWorld::Of(GetWorld())
                                  .Raycast(zone->GetTransform().Position(), glm::normalize(toHost), UNLIMITED,
                                           m_HostRaycastLayerMask, hit);
    // With a begin distance of 10, a hit at 10 counts and one at 10.5 does not.
    return hitSomething && hit.distance <= m_InteractionBeginDistance;
}

} // namespace Tarvix::Tech::IS
