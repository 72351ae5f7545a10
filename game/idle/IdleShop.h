#pragma once
// The shop floor's own rules in one place: its fittings (supply points, shelves, the till), how
// many customers come in at once, how much the player carries and what a bill is worth. Zones that
// open add to it; the stock and customer code read it.
#include "game/idle/IdleWorldAsset.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"

#include <vector>

namespace engine
{
class SceneObject;
}

namespace game
{

class CustomerFloor;
class ShopCustomerManager;
class ShopZone;

class IdleShop : public engine::Component
{
public:
    // The world's numbers, set by the level build.
    IdleWorldAsset m_World;

    std::vector<engine::Weak<engine::SceneObject>> m_Supplies;
    std::vector<engine::Weak<engine::SceneObject>> m_Shelves;
    engine::Weak<engine::SceneObject> m_Till;
    engine::Weak<CustomerFloor> m_Floor;           // the shelves and till the customers use
    engine::Weak<ShopCustomerManager> m_Customers; // lets them in, up to CustomerCap()

    int CustomerCap() const { return m_World.customerCap + m_Signs * m_World.signCustomers; }
    int PlayerStackSize() const
    {
        return (m_HasBag ? m_World.bagStackSize : m_World.stackSize) + m_StackBonus;
    }
    // Items the bought upgrades add to the stack; a change is announced like an opened zone.
    void SetStackBonus(int bonus);
    int BillValue() const { return m_World.billValue; }

    // A zone became usable: its content joins the shop.
    void OpenZone(ShopZone& zone);
    // Raised after every opened zone (the player's stack grows with a bag, for one).
    engine::ListenerList<> OnShopChanged;

private:
    int m_Signs = 0;
    bool m_HasBag = false;
    int m_StackBonus = 0;
};

// The shop of the open scene, or null.
IdleShop* FindIdleShop(engine::World& world);

} // namespace game
