/*
 * Registers the interaction area and the blueprint marker components with the type registry, once
 * per program run.
 */
#include "idlearcade/IdleArcadeTypes.h"

#include "Modules/SDK-Module/RegisterType.h"
#include "idlearcade/BlueprintMarkers.h"
#include "idlearcade/InteractionArea.h"

namespace Tarvix::Tech
{

void RegisterIdleArcadeTypes()
{
    // Raised before the registrations below, so a nested call would return at once too.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterType<InteractionArea>(registry);
    RegisterType<BlueprintParent>(registry);
    RegisterType<BlueprintPlaceholder>(registry);
    RegisterType<BlueprintGenerator>(registry);
}

} // namespace Tarvix::Tech
