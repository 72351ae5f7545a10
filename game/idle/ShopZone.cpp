/*
 * Opens the zone through its shop, once however often OnAvailable is called.
 */
#include "game/idle/ShopZone.h"

#include "game/idle/IdleShop.h"

namespace game
{

void ShopZone::OnAvailable()
{
    if (m_Opened)
        return;
    m_Opened = true;
    if (IdleShop* shop = m_Shop.Get())
        shop->OpenZone(*this);
}

} // namespace game
