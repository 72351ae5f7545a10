/*
 * Fills a customer's cart from a shelf, then passes it on to the queue. Each update first tests
 * for a full cart, then makes sure of an open shelf, and only then walks; goods are taken once the
 * walk reports arrival. The cart lives on the customer, so its goods go with it into the next
 * state.
 */
#include "game/idle/customers/CustomerShopping.h"

#include "game/idle/customers/CustomerFloor.h"
#include "game/idle/customers/CustomerQueuing.h"
#include "game/idle/stock/Shelf.h"
#include "idlearcade/customers/IACustomer.h"
#include "idlearcade/items/Item.h"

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
    // Counts as a take, so the first good comes no sooner than one m_TakeInterval after entry.
    m_LastTake = engine::Time::Now();
}

void CustomerShopping::OnUpdate()
{
    CustomerFloor* shop = Floor();
    if (!shop)
        return;
    // Tested before a shelf is sought, so a full cart needs no open shelf.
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
        WalkTo(shop->ShelfAt(m_Shelf)->CustomerSpot());
    }
    Walk([this] { TakeFromShelf(); });
}

void CustomerShopping::TakeFromShelf()
{
    CustomerFloor* shop = Floor();
    Shelf* shelf = shop->ShelfAt(m_Shelf);
    engine::Transform* bag = customer->CarryBagOrigin();
    if (!shelf || !bag || engine::Time::Now() - m_LastTake < shop->m_TakeInterval)
        return;
    auto& cart = customer->ItemsOnCart();
    // The height follows from the goods already in the cart: the first lies at 0, the second at
    // 0.3, the third at 0.6.
    const glm::vec3 inBag(0.0f, BAG_ITEM_STEP * static_cast<float>(cart.size()), 0.0f);
    if (Tarvix::Tech::IdleArcade::Item* item = shelf->TakeItemFor(*bag, inBag))
    {
        // Set only when a good was handed over: at an empty shelf the customer tries again each
        // frame and takes a new good as soon as one is there.
        m_LastTake = engine::Time::Now();
        cart.push_back(engine::WeakOf(item));
    }
}

} // namespace game
