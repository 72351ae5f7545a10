/*
 * Passes a character's entry and exit on to the linked zone with the trigger's message, and does
 * nothing when no zone is there.
 */
#include "idlearcade/zones/ZoneTrigger.h"

namespace Tarvix::Tech
{

void ZoneTrigger::StartInteraction(IZoneVisitor& player)
{
    if (IZone* zone = m_Zone.Get())
        zone->StartInteraction(player, m_Message);
}

void ZoneTrigger::EndInteraction(IZoneVisitor& player)
{
    if (IZone* zone = m_Zone.Get())
        zone->EndInteraction(player, m_Message);
}

} // namespace Tarvix::Tech
