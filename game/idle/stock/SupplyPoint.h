#pragma once
// A supply point: a pallet that fills itself with goods of one kind from their pool and hands them
// to the player standing on its pad, one every StackingTimeDelta of the player's, while the
// player's stack has room.
#include "game/idle/stock/TransferPacer.h"
#include "idlearcade/items/Item.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tarvix::Tech
{
class GlobalPoolManager;
}

namespace Tarvix::Tech::IdleArcade
{
class StockingSystem;
}

namespace game
{

class PlayerPad;

class SupplyPoint : public engine::Component
{
public:
    // Set by AddSupplyPoint (or a test).
    Tarvix::Tech::IdleArcade::Item::Type m_ItemType = Tarvix::Tech::IdleArcade::Item::Type::Pistol;
    float m_RefillInterval = 0.25f; // seconds between two goods appearing on the pallet
    engine::Weak<Tarvix::Tech::IdleArcade::StockingSystem> m_Stock;
    engine::Weak<PlayerPad> m_Pad;
    // From the host when the point starts, unless set.
    Tarvix::Tech::GlobalPoolManager* m_Pools = nullptr;

    int ItemsHandedOut() const { return m_ItemsHandedOut; }

    void Start() override;
    void Update() override;

private:
    void Refill(float deltaTime);
    void Serve(float deltaTime);

    float m_SinceRefill = 0.0f;
    TransferPacer m_Pacer;
    int m_ItemsHandedOut = 0;
};

// Makes `fitting` a supply point of `type`: a pallet stock of 2 x 2 x 3 goods and a pad around it.
SupplyPoint* AddSupplyPoint(engine::SceneObject& fitting, Tarvix::Tech::IdleArcade::Item::Type type);

} // namespace game
