/*
 * Registers the shop's components and customer states under fixed names, once per run. The
 * library's own customer types go in first, then the game's. The states are registered for
 * IACustomer, the type whose ChangeState calls switch between them. A new shopping state needs its
 * own line here before it can be used.
 */
#include "game/idle/customers/CustomerTypes.h"

#include "Modules/SDK-Module/RegisterType.h"
#include "game/idle/customers/CustomerFloor.h"
#include "game/idle/customers/CustomerLeaving.h"
#include "game/idle/customers/CustomerPaying.h"
#include "game/idle/customers/CustomerQueuing.h"
#include "game/idle/customers/CustomerShopping.h"
#include "game/idle/customers/ShopCustomerManager.h"
#include "idlearcade/customers/CustomerTypes.h"
#include "idlearcade/customers/IACustomer.h"
#include "states/StateFor.h"

namespace game
{

void RegisterShopCustomerTypes()
{
    static bool registered = false;
    // BuildIACustomer calls this for every customer it builds, so all calls after the first end
    // here.
    if (registered)
        return;
    // Set before the work starts, so a call made from within the registration would return at
    // once.
    registered = true;
    Tarvix::Tech::IdleArcade::RegisterCustomerTypes();
    Tarvix::Tech::TypeRegistry& types = Tarvix::Tech::TypeRegistry::Instance();
    Tarvix::Tech::RegisterType<ShopCustomerManager>(types, "Game");
    Tarvix::Tech::RegisterType<CustomerFloor>(types, "Game");

    // The full names are what assets store: keep them when a class moves.
    using Tarvix::Tech::IdleArcade::IACustomer;
    Tarvix::Tech::StateRegistry& states = Tarvix::Tech::StateRegistry::Instance();
    Tarvix::Tech::RegisterStateFor<CustomerShopping, IACustomer>(states, "game::CustomerShopping");
    Tarvix::Tech::RegisterStateFor<CustomerQueuing, IACustomer>(states, "game::CustomerQueuing");
    Tarvix::Tech::RegisterStateFor<CustomerPaying, IACustomer>(states, "game::CustomerPaying");
    Tarvix::Tech::RegisterStateFor<CustomerLeaving, IACustomer>(states, "game::CustomerLeaving");
}

} // namespace game
