/*
 * Applies an opened zone to the shop's state, then tells listeners, who read the new customer cap
 * and stack size back from the shop.
 */
#include "game/idle/IdleShop.h"

#include "engine/core/World.h"
#include "game/idle/ShopZone.h"
#include "game/idle/customers/ShopCustomerManager.h"

namespace game
{

void IdleShop::OpenZone(ShopZone& zone)
{
    switch (zone.m_Kind)
    {
    case IdleZoneKind::Shelf:
        m_Shelves.push_back(zone.m_Content);
        break;
    case IdleZoneKind::Supply:
        m_Supplies.push_back(zone.m_Content);
        break;
    case IdleZoneKind::Bag:
        // A flag, not a count: a second bag leaves the stack size as it is, while signs add up.
        m_HasBag = true;
        break;
    case IdleZoneKind::Sign:
        ++m_Signs;
        break;
    }
    // The cap is renewed before listeners run, so they find it current. With a base of 3 and 2 per
    // sign, two signs give 3 + 2 * 2 = 7.
    if (ShopCustomerManager* customers = m_Customers.Get())
        customers->m_CustomerCap = CustomerCap();
    OnShopChanged.Invoke();
}

void IdleShop::SetStackBonus(int bonus)
{
    if (bonus == m_StackBonus)
        return;
    m_StackBonus = bonus;
    OnShopChanged.Invoke();
}

IdleShop* FindIdleShop(engine::World& world)
{
    const std::vector<IdleShop*> found = world.FindObjectsAssignableTo<IdleShop>();
    return found.empty() ? nullptr : found.front();
}

} // namespace game
