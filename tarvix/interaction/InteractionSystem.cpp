/*
 * Relays a zone's activation and deactivation to the listeners, skipping the call when there are
 * none; InteractionZone drives both.
 */
#include "interaction/InteractionSystem.h"

namespace Tarvix::Tech::IS
{

void InteractionSystem::ZoneActivated(InteractionZone* zone)
{
    if (!OnZoneActivate.Empty())
        OnZoneActivate.Invoke(zone);
}

void InteractionSystem::ZoneDeactivated(InteractionZone* zone)
{
    if (!OnZoneDeactivate.Empty())
        OnZoneDeactivate.Invoke(zone);
}

} // namespace Tarvix::Tech::IS
