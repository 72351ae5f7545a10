#pragma once
// The pile of bills at the till. Paid bills fly onto it; the player standing on its pad picks them
// up one every StackingTimeDelta of the player's: each bill flies into the player
// (ConsumeMoneyBill) and its coins are credited at once. Bills paid while the pile is full are kept
// as a count and credited with the next pick-up.
#include "game/idle/stock/TransferPacer.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tarvix::Tech
{
class CurrencyManager;
class GlobalPoolManager;
} // namespace Tarvix::Tech

namespace Tarvix::Tech::IdleArcade
{
class MoneyBill;
class ProceduralStockSystem;
} // namespace Tarvix::Tech::IdleArcade

namespace game
{

class PlayerPad;

class MoneyPile : public engine::Component
{
public:
    // Set by AddTill (or a test).
    int m_BillValue = 5; // coins per bill
    engine::Weak<Tarvix::Tech::IdleArcade::ProceduralStockSystem> m_Stock;
    engine::Weak<PlayerPad> m_Pad;
    // From the host when the pile starts, unless set.
    Tarvix::Tech::CurrencyManager* m_Currency = nullptr;
    Tarvix::Tech::GlobalPoolManager* m_Pools = nullptr;

    // A paid bill: onto the pile, or counted when the pile is full (the bill goes back to its pool).
    void AddBill(Tarvix::Tech::IdleArcade::MoneyBill& bill);
    int BillsCollected() const { return m_BillsCollected; }
    int CoinsCredited() const { return m_CoinsCredited; }

    void Start() override;
    void Update() override;

private:
    void Credit(int bills);

    TransferPacer m_Pacer;
    int m_BillsCollected = 0;
    int m_CoinsCredited = 0;
};

} // namespace game
