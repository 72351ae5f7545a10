#include "game/idle/customers/CustomerShopping.h"

#include "game/idle/customers/CustomerFloor.h"
#include "game/idle/customers/CustomerQueuing.h"
#include "idlearcade/customers/IACustomer.h"
#include "idlearcade/items/Item.h"
#include "idlearcade/stocking/StockingSystem.h"

#include "engine/core/Time.h"

namespace game
{
namespace
{
constexpr float BAG_ITEM_STEP = 0.3f; // goods pile up in the bag this far apart
}

void CustomerShopping::OnStateEnter()
{
    CustomerState::OnStateEnter();
    m_Shelf = -1;
    m_LastTake = engine::Time::Now();
}

void CustomerShopping::OnUpdate()
{
    CustomerFloor* shop = Floor();
    if (!shop)
        return;
    if (static_cast<int>(customer->ItemsOnCart().size()) >= shop->m_ItemsPerCustomer)
    {
        customer->ChangeState<CustomerQueuing>();
        return;
    }
    // A shelf chosen earlier may have closed; a customer with none looks again each frame.
    if (!shop->IsShelfOpen(m_Shelf))
    {
        m_Shelf = shop->ChooseShelf();
        if (m_Shelf < 0)
        {
            customer->HandleAnimatorSpeed();
            return;
        }
        WalkTo(shop->Shelf(m_Shelf)->standPoint);
    }
    Walk([this] { TakeFromShelf(); });
}

void CustomerShopping::TakeFromShelf()
{
    CustomerFloor* shop = Floor();
    const CustomerShelf* shelf = shop->Shelf(m_Shelf);
    Tarvix::Tech::IdleArcade::StockingSystem* stock = shelf ? shelf->stock.Get() : nullptr;
    if (!stock || engine::Time::Now() - m_LastTake < shop->m_TakeInterval)
        return;
    Tarvix::Tech::IdleArcade::Item* item = stock->RemoveItem();
    if (!item)
        return;
    m_LastTake = engine::Time::Now();
    auto& cart = customer->ItemsOnCart();
    const glm::vec3 inBag(0.0f, BAG_ITEM_STEP * static_cast<float>(cart.size()), 0.0f);
    item->LocalMoveToWithY(inBag, glm::vec3(0.0f), customer->CarryBagOrigin());
    cart.push_back(engine::WeakOf(item));
}

} // namespace game
