#pragma once
// A shelf: the player standing at it puts goods of the shelf's kind from the stack onto it, one
// every StockingTimeDelta of the player's, while there is room; customers take them off again.
#include "game/idle/stock/TransferPacer.h"
#include "idlearcade/items/Item.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace engine
{
class Transform;
}

namespace Tarvix::Tech::IdleArcade
{
class StockingSystem;
}

namespace game
{

class PlayerPad;

class Shelf : public engine::Component
{
public:
    // Set by AddShelf (or a test).
    Tarvix::Tech::IdleArcade::Item::Type m_ItemType = Tarvix::Tech::IdleArcade::Item::Type::Pistol;
    engine::Weak<Tarvix::Tech::IdleArcade::StockingSystem> m_Stock;
    engine::Weak<PlayerPad> m_Pad;
    glm::vec3 m_CustomerSpot{0.0f, 0.0f, -1.3f}; // local: where a shopper stands

    // ---- for the customers ----
    bool HasGoods() const;
    // World point where a customer stands to take goods.
    glm::vec3 CustomerSpot() const;
    // Takes the last good put on the shelf and flies it to `localPoint` under `carrier` (a customer's
    // hands or bag). Null when the shelf is empty; the caller keeps the item.
    Tarvix::Tech::IdleArcade::Item* TakeItemFor(engine::Transform& carrier, const glm::vec3& localPoint);

    int ItemsStocked() const { return m_ItemsStocked; } // put on by the player, ever
    int ItemsTaken() const { return m_ItemsTaken; }     // taken by customers, ever

    void Update() override;

private:
    TransferPacer m_Pacer;
    int m_ItemsStocked = 0;
    int m_ItemsTaken = 0;
};

// Makes `fitting` (a shelf's board at 0.6 units high, 3 wide) a shelf of `type`: two rows of four
// goods on the board and a pad around it.
Shelf* AddShelf(engine::SceneObject& fitting, Tarvix::Tech::IdleArcade::Item::Type type);

} // namespace game
