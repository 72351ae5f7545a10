#pragma once
// Notices the host when a sphere of m_ZoneRadius around the brain's object overlaps any collider on
// m_HostOverlapLayerMask (checked each physics step while the zone is idle).
#include "interaction/IInteractionZoneBrain.h"

#include "engine/physics/LayerMask.h"

namespace Tarvix::Tech::IS
{

class OverlapBasedInteractionZoneBrain : public IInteractionZoneBrain
{
public:
    // Authored.
    engine::LayerMask m_HostOverlapLayerMask = 0;
    float m_ZoneRadius = 10.0f;

    float ZoneRadius() const { return m_ZoneRadius; }
    engine::LayerMask HostOverlapLayerMask() const { return m_HostOverlapLayerMask; }

    // Whether the sphere overlaps a host collider now.
    bool HostOverlaps() const;

    const std::type_info& IdleState() const override;
};

} // namespace Tarvix::Tech::IS
