/*
 * Registers the customer components with the type registry under "IdleArcade", once per process
 * however often it is called.
 */
#include "idlearcade/customers/CustomerTypes.h"

#include "Modules/SDK-Module/RegisterType.h"
#include "idlearcade/customers/CrowdMovementHandler.h"
#include "idlearcade/customers/CustomerBlob.h"
#include "idlearcade/customers/CustomerManager.h"
#include "idlearcade/customers/IACustomer.h"

namespace Tarvix::Tech::IdleArcade
{

void RegisterCustomerTypes()
{
    static bool registered = false;
    if (registered)
        return;
    // Raised before the registrations, so a call made again from within one of them would return
    // at once.
    registered = true;
    TypeRegistry& types = TypeRegistry::Instance();
    RegisterType<CustomerManager>(types, "IdleArcade");
    RegisterType<IACustomer>(types, "IdleArcade");
    RegisterType<CustomerBlob>(types, "IdleArcade");
    RegisterType<CrowdMovementHandler>(types, "IdleArcade");
}

} // namespace Tarvix::Tech::IdleArcade
