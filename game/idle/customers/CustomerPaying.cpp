#include "game/idle/customers/CustomerPaying.h"

#include "game/idle/customers/CustomerFloor.h"
#include "game/idle/customers/CustomerLeaving.h"
#include "game/idle/stock/Till.h"
#include "idlearcade/customers/IACustomer.h"
#include "idlearcade/items/MoneyBill.h"

namespace game
{

void CustomerPaying::OnUpdate()
{
    customer->HandleAnimatorSpeed();
    CustomerFloor* shop = Floor();
    const Till* till = shop ? shop->TillOfShop() : nullptr;
    if (till && till->ReadyToServe())
        Pay();
}

void CustomerPaying::Pay()
{
    CustomerFloor* shop = Floor();
    // Without the bill pool (an authoring error the pool logs) the customer still goes.
    if (Tarvix::Tech::IdleArcade::MoneyBill* bill = customer->CreateMoneyBillForPayment())
        shop->TillOfShop()->AcceptPayment(*bill);
    shop->LeaveQueue(*customer);
    customer->ChangeState<CustomerLeaving>();
}

} // namespace game
