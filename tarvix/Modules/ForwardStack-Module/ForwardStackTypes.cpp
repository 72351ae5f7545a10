/*
 * Adds the module's obstacle types to the shared type registry, once per run of the program; later
 * calls return at the flag.
 */
#include "Modules/ForwardStack-Module/ForwardStackTypes.h"

#include "Modules/ForwardStack-Module/BarrelObstacle.h"
#include "Modules/ForwardStack-Module/DefaultObstacle.h"
#include "Modules/ForwardStack-Module/IObstacle.h"
#include "Modules/SDK-Module/RegisterType.h"

namespace Tarvix::Tech
{

void RegisterForwardStackTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    TypeRegistry& registry = TypeRegistry::Instance();
    // A new obstacle type of this module needs its own line here.
    RegisterType<IObstacle>(registry);
    RegisterType<BarrelObstacle>(registry);
    RegisterType<DefaultObstacle>(registry);
}

} // namespace Tarvix::Tech
