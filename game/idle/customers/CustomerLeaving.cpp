#include "game/idle/customers/CustomerLeaving.h"

#include "game/idle/customers/CustomerCart.h"
#include "game/idle/customers/ShopCustomerManager.h"
#include "idlearcade/customers/IACustomer.h"

namespace game
{

void CustomerLeaving::OnStateEnter()
{
    CustomerState::OnStateEnter();
    WalkTo(customer->StateDoc.ExitPoint);
}

void CustomerLeaving::OnUpdate()
{
    Walk(
        [this]
        {
            EmptyCart(*customer);
            if (ShopCustomerManager* shop = Manager())
                shop->RecycleCustomer(customer);
        });
}

} // namespace game
