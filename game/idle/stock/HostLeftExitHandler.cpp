/*
 * Decides whether a zone's interaction should end by asking its overlap brain about the host,
 * through a weak handle to the zone.
 */
#include "game/idle/stock/HostLeftExitHandler.h"

#include "interaction/InteractionZone.h"
#include "interaction/OverlapBasedInteractionZoneBrain.h"

namespace game
{

void HostLeftExitHandler::InitializeWithZone(Tarvix::Tech::IS::InteractionZone* zone)
{
    m_Zone = engine::MakeWeak(zone);
}

bool HostLeftExitHandler::ShouldExitZone()
{
    using Tarvix::Tech::IS::OverlapBasedInteractionZoneBrain;
    Tarvix::Tech::IS::InteractionZone* zone = m_Zone.Get();
    auto* brain = zone ? dynamic_cast<OverlapBasedInteractionZoneBrain*>(zone->InteractionBrain()) : nullptr;
    // A zone that is gone, or whose brain is of another kind, also ends the interaction.
    return !brain || !brain->HostOverlaps();
}

} // namespace game
