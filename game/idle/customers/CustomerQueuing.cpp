/*
 * Keeps a customer at its current place in the till's queue until it can pay. Each update compares
 * the floor's queue index with the last one seen and sets a new destination only when it changed.
 * The customer stays in the queue on the way to CustomerPaying, which takes it out.
 */
#include "game/idle/customers/CustomerQueuing.h"

#include "game/idle/customers/CustomerFloor.h"
#include "game/idle/customers/CustomerPaying.h"
#include "game/idle/stock/Till.h"
#include "idlearcade/customers/IACustomer.h"

namespace game
{

void CustomerQueuing::OnStateEnter()
{
    CustomerState::OnStateEnter();
    // No queued customer has place -1, so the first update after joining always sets a
    // destination.
    m_Place = -1;
    if (CustomerFloor* shop = Floor())
        shop->JoinQueue(*customer);
}

void CustomerQueuing::OnUpdate()
{
    CustomerFloor* shop = Floor();
    if (!shop)
        return;
    const int place = shop->QueueIndex(*customer);
    if (place != m_Place)
    {
        m_Place = place;
        customer->StateDoc.CurrentPositionAtBillingZone = shop->QueuePoint(place);
        WalkTo(customer->StateDoc.CurrentPositionAtBillingZone);
    }
    Walk(
        [this, shop]
        {
            const Till* till = shop->TillOfShop();
            // Elsewhere in the queue, or with the till closed, nothing happens and the test is
            // made again on a later frame.
            if (m_Place == 0 && till && till->IsOpen())
                customer->ChangeState<CustomerPaying>();
        });
}

} // namespace game
