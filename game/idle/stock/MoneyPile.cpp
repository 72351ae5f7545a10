/*
 * Takes in paid bills and pays them out to a player standing on the pad. AddBill puts a bill on
 * the stock or returns it to its pool, and Update picks up at the player's pace, with Credit
 * keeping the totals and raising the currency.
 */
#include "game/idle/stock/MoneyPile.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/World.h"
#include "game/idle/stock/ItemPools.h"
#include "game/idle/stock/PlayerPad.h"
#include "idlearcade/items/MoneyBill.h"
#include "idlearcade/player/IdleArcadePlayer.h"
#include "idlearcade/stocking/ProceduralStockSystem.h"

namespace game
{
namespace
{
using namespace Tarvix::Tech::IdleArcade;
} // namespace

void MoneyPile::Start()
{
    // A manager that is already set is kept, which lets a test supply its own.
    if (!m_Currency)
        if (Tarvix::Tech::TarvixSDK* host = Tarvix::Tech::TarvixSDK::Instance())
            host->TryGetManager(m_Currency);
    if (!m_Pools)
        m_Pools = IdlePools();
}

void MoneyPile::AddBill(MoneyBill& bill)
{
    ProceduralStockSystem* stock = m_Stock.Get();
    if (stock && !stock->IsStockFull())
    {
        stock->AddItem(&bill);
        return;
    }
    if (stock)
        stock->AddInvisibleItemOfValue(m_BillValue);
    if (m_Pools)
        ReturnItemToPool(*m_Pools, bill);
}

void MoneyPile::Credit(int bills)
{
    // At the default value, 3 bills give 15 coins. The totals grow even without a currency
    // manager.
    const int coins = bills * m_BillValue;
    m_BillsCollected += bills;
    m_CoinsCredited += coins;
    if (m_Currency)
        m_Currency->IncrementCurrencyCountBy(Tarvix::Tech::Bindings::Currency::Coin, coins);
}

void MoneyPile::Update()
{
    ProceduralStockSystem* stock = m_Stock.Get();
    PlayerPad* pad = m_Pad.Get();
    IdleArcadePlayer* player = pad ? pad->Player() : nullptr;
    // A bill that has not landed yet does not start a pick-up. The pacer is also stopped whenever
    // the player is off the pad.
    if (!stock || !player || (stock->LandedCount() == 0 && stock->m_InvisibleMoneyStash == 0))
    {
        m_Pacer.Stop();
        return;
    }
    if (!m_Pacer.Tick(GetWorld().GetTime().deltaTime, player->StackingTimeDelta))
        return;
    if (stock->m_InvisibleMoneyStash > 0) // bills that found no room: paid out in one go
    {
        Credit(stock->m_InvisibleMoneyStash);
        stock->m_InvisibleMoneyStash = 0;
    }
    // The stock may hold no bill when only the stash let the code get this far; the cast of null
    // then gives null and nothing more is credited.
    if (auto* bill = dynamic_cast<MoneyBill*>(stock->RemoveItemFromStock()))
    {
        player->ConsumeMoneyBill(bill);
        Credit(1);
    }
}

} // namespace game
