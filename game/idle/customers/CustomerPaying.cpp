#include "game/idle/customers/CustomerPaying.h"

#include "game/idle/customers/CustomerCart.h"
#include "game/idle/customers/CustomerFloor.h"
#include "game/idle/customers/CustomerLeaving.h"
#include "idlearcade/customers/IACustomer.h"
#include "idlearcade/items/MoneyBill.h"
#include "idlearcade/stocking/ProceduralStockSystem.h"

#include "engine/core/Time.h"

namespace game
{

void CustomerPaying::OnStateEnter()
{
    CustomerState::OnStateEnter();
    m_ServedSince = engine::Time::Now();
}

void CustomerPaying::OnUpdate()
{
    CustomerFloor* shop = Floor();
    customer->HandleAnimatorSpeed();
    if (!shop)
        return;
    // The clock runs only while someone serves the till.
    if (!shop->IsTillManned())
    {
        m_ServedSince = engine::Time::Now();
        return;
    }
    if (engine::Time::Now() - m_ServedSince >= shop->m_PayInterval)
        Pay();
}

void CustomerPaying::Pay()
{
    CustomerFloor* shop = Floor();
    using Tarvix::Tech::IdleArcade::MoneyBill;
    using Tarvix::Tech::IdleArcade::ProceduralStockSystem;
    if (MoneyBill* bill = customer->CreateMoneyBillForPayment())
    {
        ProceduralStockSystem* pile = shop->m_BillStock.Get();
        if (pile && !pile->IsStockFull())
            pile->AddItem(bill);
        else if (pile)
        {
            // A full pile keeps the bill's worth without one more bill to draw.
            pile->AddInvisibleItemOfValue(1);
            ReturnToPool(*bill);
        }
        else
            bill->MoveToWithY(shop->m_BillPoint, glm::vec3(0.0f), nullptr);
    }
    shop->LeaveQueue(*customer);
    shop->CountServed();
    customer->ChangeState<CustomerLeaving>();
}

} // namespace game
