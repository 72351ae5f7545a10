#pragma once
// Notices the host by a ray of unlimited length from the zone towards the host, against
// m_HostRaycastLayerMask: the zone begins when the first collider hit lies within
// m_InteractionBeginDistance, whether or not it is the host (a wall in between counts too).
#include "interaction/IInteractionZoneBrain.h"

#include "engine/physics/LayerMask.h"

namespace Tarvix::Tech::IS
{

class RaycastBasedInteractionZoneBrain : public IInteractionZoneBrain
{
public:
    // Authored.
    engine::LayerMask m_HostRaycastLayerMask = 0;
    float m_InteractionBeginDistance = 10.0f;

    float InteractionBeginDistance() const { return m_InteractionBeginDistance; }
    engine::LayerMask HostRaycastLayerMask() const { return m_HostRaycastLayerMask; }

    // Whether the ray towards the host hits something within the begin distance now.
    bool HostWithinReach() const;

    const std::type_info& IdleState() const override;
};

} // namespace Tarvix::Tech::IS
