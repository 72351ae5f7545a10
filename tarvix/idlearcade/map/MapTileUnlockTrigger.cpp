/*
 * Runs the payment for a tile group. Init builds the storage key and loads the remaining price;
 * StartUnlock and EndUnlock switch a flag, and while it is set Update moves coins through
 * MoveOneCoin until the price is paid or the wallet cannot pay.
 */
#include "idlearcade/map/MapTileUnlockTrigger.h"

#include "Modules/SDK-Module/DBManager.h"
#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "idlearcade/map/IUnlockItem.h"
#include "idlearcade/map/UnlockUI.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Tarvix::Tech::IdleArcade
{

void to_json(nlohmann::json& j, const MapTileUnlockTrigger::Payload& payload)
{
    j = nlohmann::json{{"RemainingCost", payload.RemainingCost}};
}

void from_json(const nlohmann::json& j, MapTileUnlockTrigger::Payload& payload)
{
    payload.RemainingCost = j.at("RemainingCost").get<int>();
}

std::string MapTileUnlockTrigger::DBKey() const
{
    // Needs the id string that Init builds. Trigger 3 with items 7 and 8 gives
    // "MapTileUnlockTrigger_Key_3_7_8_"; changing a group's items or their order therefore changes
    // its key, and the price stored under the old one is no longer found.
    return DB_KEY_PREFIX + std::to_string(ItemId) + "_" + m_ItemIdStr;
}

void MapTileUnlockTrigger::Start()
{
    if (!m_Initialised)
        Init();
}

void MapTileUnlockTrigger::Init()
{
    m_Initialised = true;
    m_ItemIdStr.clear();
    for (const engine::Weak<IUnlockItem>& handle : ItemsToUnlock)
        if (const IUnlockItem* item = handle.Get())
            m_ItemIdStr += std::to_string(item->ItemId) + "_";
    if (TarvixSDK* sdk = TarvixSDK::Instance())
    {
        m_CurrencyManager = engine::WeakOf(sdk->GetManager<CurrencyManager>());
        m_DBManager = engine::WeakOf(sdk->GetManager<DBManager>());
    }
    // The full price is the fallback; a stored price replaces it, so a new BaseUnlockCost does not
    // reach a group already stored.
    m_CurrentPayload = {BaseUnlockCost};
    if (DBManager* db = m_DBManager.Get())
        m_CurrentPayload = GetPayload<Payload>(*db, DBKey(), m_CurrentPayload);
    if (IdleArcade::UnlockUI* label = UnlockUI.Get())
        label->ShowPrice(m_CurrentPayload.RemainingCost);
}

void MapTileUnlockTrigger::StartUnlock()
{
    StartCoinReduction();
}

void MapTileUnlockTrigger::StartCoinReduction()
{
    // Paying can be requested before Start has run, and the price and managers must be loaded
    // first.
    if (!m_Initialised)
        Init();
    if (m_HasTrigerredUnlock)
        return;
    m_ReduceCoins = true;
}

void MapTileUnlockTrigger::EndUnlock()
{
    m_ReduceCoins = false;
    if (!m_HasTrigerredUnlock)
        StorePayload();
}

void MapTileUnlockTrigger::StorePayload()
{
    if (DBManager* db = m_DBManager.Get())
        SetPayload(*db, DBKey(), m_CurrentPayload);
}

void MapTileUnlockTrigger::StopCoinReduction()
{
    m_ReduceCoins = false;
}

void MapTileUnlockTrigger::Update()
{
    if (!m_ReduceCoins)
        return;
    m_ReductionTime += engine::Time::DeltaTime() * std::fabs(m_ReductionSpeed);
    // With an interval of 0 this never holds back a coin, even in a frame whose delta time is 0.
    if (m_ReductionTime < m_Interval)
        return;
    // Any excess time is dropped, so at most one coin moves per frame.
    m_ReductionTime = 0.0f;
    MoveOneCoin();
}

void MapTileUnlockTrigger::MoveOneCoin()
{
    CurrencyManager* wallet = m_CurrencyManager.Get();
    if (m_CurrentPayload.RemainingCost > 0 && wallet && wallet->IsInitialised() &&
        wallet->GetCurrencyCount(Bindings::Currency::Coin) >= 1)
    {
        m_CurrentPayload.RemainingCost -= 1;
        wallet->ReduceCurrencyCountBy(Bindings::Currency::Coin, 1);
        // Stored with every coin, as the wallet is: coins paid in never vanish if the game ends
        // before the player steps off the pad.
        StorePayload();
        if (IdleArcade::UnlockUI* label = UnlockUI.Get())
            label->ShowPrice(m_CurrentPayload.RemainingCost);
    }
    else
        m_ReduceCoins = false;
    // Checked outside the branch above, so the last coin opens the group in the same frame, and a
    // group with price 0 opens without needing a coin.
    if (m_CurrentPayload.RemainingCost <= 0)
    {
        m_ReduceCoins = false;
        TriggerUnlock();
    }
}

} // namespace Tarvix::Tech::IdleArcade
