/*
 * Enters the zone components and the four zone states into the shared registries, each state tied
 * to IZone as its owner.
 */
#include "idlearcade/zones/ZoneTypes.h"

#include "Modules/SDK-Module/RegisterType.h"
#include "idlearcade/zones/DefaultZone.h"
#include "idlearcade/zones/ZoneDisplay.h"
#include "idlearcade/zones/ZoneManager.h"
#include "idlearcade/zones/ZoneStates.h"
#include "idlearcade/zones/ZoneTrigger.h"
#include "idlearcade/zones/ZoneUnlockUI.h"
#include "states/StateFor.h"

namespace Tarvix::Tech
{

void RegisterZoneTypes()
{
    // The flag outlives the call, so any number of zones can call this and only the first call
    // registers anything.
    static bool registered = false;
    if (registered)
        return;
    // Set before the registrations run, so a call made from inside them would return at once
    // instead of registering everything twice.
    registered = true;

    TypeRegistry& types = TypeRegistry::Instance();
    RegisterType<DefaultZone>(types, "IdleArcade");
    RegisterType<ZoneTrigger>(types, "IdleArcade");
    RegisterType<ZoneUnlockUI>(types, "IdleArcade");
    RegisterType<ZoneDisplay>(types, "IdleArcade");
    RegisterType<ZoneManager>(types, "IdleArcade");

    // The full names are what assets store: keep them when a class moves.
    StateRegistry& states = StateRegistry::Instance();
    RegisterStateFor<IZoneHidden, IZone>(states, "Tarvix::Tech::IZoneHidden");
    RegisterStateFor<IZoneAvailable, IZone>(states, "Tarvix::Tech::IZoneAvailable");
    RegisterStateFor<IZoneAvailableForUnlock, IZone>(states, "Tarvix::Tech::IZoneAvailableForUnlock");
    RegisterStateFor<IZoneUnlock, IZone>(states, "Tarvix::Tech::IZoneUnlock");
}

} // namespace Tarvix::Tech
