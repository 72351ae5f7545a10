/*
 * Times the transitions that the states of both brains share, working on the zone passed in and
 * keeping no state of its own.
 */
#include "interaction/ZoneStateSteps.h"

#include "interaction/IInteractionZoneExitHandler.h"
#include "interaction/InteractionZone.h"

#include "engine/core/World.h"

namespace Tarvix::Tech::IS
{

long CurrentFrame(const InteractionZone& zone)
{
    return zone.GetWorld().GetTime().frameCount;
}

void AdvanceAfterFrame(InteractionZone& zone, long enteredFrame, const std::type_info& inProgress)
{
    // The comparison is strict, so an update in the entry frame itself changes nothing.
    if (CurrentFrame(zone) > enteredFrame)
        zone.ChangeState(inProgress);
}

void EndWhenExitHandlerSays(InteractionZone& zone, const std::type_info& end)
{
    if (!zone.m_HasZoneExitHandler)
        return;
    IInteractionZoneExitHandler* handler = zone.InteractionZoneExitHandler();
    // A handler that is gone leaves the zone in progress.
    if (handler && handler->ShouldExitZone())
        zone.ChangeState(end);
}

} // namespace Tarvix::Tech::IS
