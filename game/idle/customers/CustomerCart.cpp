/*
 * Hands items back to the global pool of their type, either one at a time or a customer's whole
 * cart at once.
 */
#include "game/idle/customers/CustomerCart.h"

#include "Modules/SDK-Module/Managers/GlobalPoolManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "idlearcade/customers/IACustomer.h"
#include "idlearcade/items/Item.h"
#include "idlearcade/items/ItemTypePoolId.h"

namespace game
{

void ReturnToPool(Tarvix::Tech::IdleArcade::Item& item)
{
    Tarvix::Tech::TarvixSDK* sdk = Tarvix::Tech::TarvixSDK::Instance();
    auto* pools = sdk ? sdk->GetManager<Tarvix::Tech::GlobalPoolManager>() : nullptr;
    // With no SDK or no pool manager the item is left as it is.
    if (pools)
        pools->ReturnItemToPool(Tarvix::Tech::IdleArcade::ItemTypeExtentions::PoolId(item.ItemType()),
                                &item.GetSceneObject());
}

void EmptyCart(Tarvix::Tech::IdleArcade::IACustomer& customer)
{
    // The cart holds weak references: an item that no longer exists is skipped, and its entry goes
    // with the clear below.
    for (const engine::Weak<Tarvix::Tech::IdleArcade::Item>& item : customer.ItemsOnCart())
        if (Tarvix::Tech::IdleArcade::Item* live = item.Get())
            ReturnToPool(*live);
    customer.ItemsOnCart().clear();
}

} // namespace game
