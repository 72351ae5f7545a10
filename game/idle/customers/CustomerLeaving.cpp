#include "game/idle/customers/CustomerLeaving.h"

#include "game/idle/customers/CustomerCart.h"
#include "game/idle/customers/ShopCustomerManager.h"
#include "idlearcade/customers/IACustomer.h"

#include "engine/core/Transform.h"

namespace game
{

void CustomerLeaving::OnStateEnter()
{
    CustomerState::OnStateEnter();
    WalkTo(customer->StateDoc.ExitPoint);
}

void CustomerLeaving::OnUpdate()
{
    auto leave = [this]
    {
        EmptyCart(*customer);
        if (ShopCustomerManager* shop = Manager())
            shop->RecycleCustomer(customer);
    };
    // Through the door is out: customers leaving together crowd its exact point and would never
    // all stand on it.
    const glm::vec3 offset = customer->GetTransform().Position() - customer->StateDoc.ExitPoint;
    if (glm::length(glm::vec2(offset.x, offset.z)) <= EXIT_REACH)
    {
        leave();
        return;
    }
    Walk(leave);
}

} // namespace game
