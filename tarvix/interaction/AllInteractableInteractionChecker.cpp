/*
 * Decides the exit by comparing two counts that the zone works out afresh on each call.
 */
#include "interaction/AllInteractableInteractionChecker.h"

#include "interaction/InteractionZone.h"

namespace Tarvix::Tech::IS
{

void AllInteractableInteractionChecker::InitializeWithZone(InteractionZone* zone)
{
    m_InteractionZone = engine::MakeWeak(zone);
}

bool AllInteractableInteractionChecker::ShouldExitZone()
{
    const InteractionZone* zone = m_InteractionZone.Get();
    // A zone that is gone never asks for an exit.
    if (!zone)
        return false;
    // With three interactables and two done, 3 == 2 fails and the interaction goes on.
    return zone->InteractablesInZone().size() == zone->InteractablesWithCompletedInteractions().size();
}

} // namespace Tarvix::Tech::IS
