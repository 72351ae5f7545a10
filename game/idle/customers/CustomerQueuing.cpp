#include "game/idle/customers/CustomerQueuing.h"

#include "game/idle/customers/CustomerFloor.h"
#include "game/idle/customers/CustomerPaying.h"
#include "idlearcade/customers/IACustomer.h"

namespace game
{

void CustomerQueuing::OnStateEnter()
{
    CustomerState::OnStateEnter();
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
            if (m_Place == 0 && shop->IsTillManned())
                customer->ChangeState<CustomerPaying>();
        });
}

} // namespace game
