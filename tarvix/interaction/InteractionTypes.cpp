/*
 * Fills two shared registries: one with the zone components under a common group, the other with
 * the state classes by full name, each tied to InteractionZone as its owner. A static flag lets
 * the work happen once, so the zone's constructor and the config builders can all call this first
 * without keeping track of each other.
 */
#include "interaction/InteractionTypes.h"

#include "Modules/SDK-Module/RegisterType.h"
#include "interaction/AllInteractableInteractionChecker.h"
#include "interaction/InteractionSystem.h"
#include "interaction/InteractionZone.h"
#include "interaction/OverlapBasedIZBStates.h"
#include "interaction/OverlapBasedInteractionZoneBrain.h"
#include "interaction/RaycastBasedIZBStates.h"
#include "interaction/RaycastBasedInteractionZoneBrain.h"
#include "states/StateFor.h"

namespace Tarvix::Tech::IS
{

void RegisterInteractionTypes()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the work starts, so a call made from inside a registration returns at once
    // instead of registering again.
    registered = true;

    TypeRegistry& types = TypeRegistry::Instance();
    // Only concrete classes are listed; the abstract brain and exit handler bases cannot be
    // created on their own.
    RegisterType<InteractionSystem>(types, "Interaction");
    RegisterType<InteractionZone>(types, "Interaction");
    RegisterType<OverlapBasedInteractionZoneBrain>(types, "Interaction");
    RegisterType<RaycastBasedInteractionZoneBrain>(types, "Interaction");
    RegisterType<AllInteractableInteractionChecker>(types, "Interaction");

    // The full names are what assets store: keep them when a class moves.
    StateRegistry& states = StateRegistry::Instance();
    // Each brain has four states, in the order idle, begin, in progress and end. These strings
    // must match the name tables in InteractionZone.cpp letter for letter, because the built-in
    // configs carry the same names.
    RegisterStateFor<OverlapBasedIZBIdle, InteractionZone>(states, "Tarvix::Tech::IS::OverlapBasedIZBIdle");
    RegisterStateFor<OverlapBasedIZBInteractionBegin, InteractionZone>(
        states, "Tarvix::Tech::IS::OverlapBasedIZBInteractionBegin");
    RegisterStateFor<OverlapBasedIZBInteractionInProgress, InteractionZone>(
        states, "Tarvix::Tech::IS::OverlapBasedIZBInteractionInProgress");
    RegisterStateFor<OverlapBasedIZBInteractionEnd, InteractionZone>(
        states, "Tarvix::Tech::IS::OverlapBasedIZBInteractionEnd");
    RegisterStateFor<RaycastBasedIZBIdle, InteractionZone>(states, "Tarvix::Tech::IS::RaycastBasedIZBIdle");
    RegisterStateFor<RaycastBasedIZBInteractionBegin, InteractionZone>(
        states, "Tarvix::Tech::IS::RaycastBasedIZBInteractionBegin");
    RegisterStateFor<RaycastBasedIZBInteractionInProgress, InteractionZone>(
        states, "Tarvix::Tech::IS::RaycastBasedIZBInteractionInProgress");
    RegisterStateFor<RaycastBasedIZBInteractionEnd, InteractionZone>(
        states, "Tarvix::Tech::IS::RaycastBasedIZBInteractionEnd");
}

} // namespace Tarvix::Tech::IS
