/*
 * Supplies the overlap test that wakes an idle zone, and names the idle state that goes with it.
 */
#include "interaction/OverlapBasedInteractionZoneBrain.h"

#include "interaction/InteractionZone.h"
#include "interaction/OverlapBasedIZBStates.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace Tarvix::Tech::IS
{

const std::type_info& OverlapBasedInteractionZoneBrain::IdleState() const
{
    return typeid(OverlapBasedIZBIdle);
}

bool OverlapBasedInteractionZoneBrain::HostOverlaps() const
{
    // The sphere is centred on the brain's own object, and trigger colliders count as well as
    // solid ones.
    return engine::PhysicsWorld::Of(GetWorld())
        .CheckSphere(GetTransform().Position(), m_ZoneRadius, m_HostOverlapLayerMask,
                     engine::QueryTriggers::Collide);
}

} // namespace Tarvix::Tech::IS
