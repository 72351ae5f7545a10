#pragma once
// The pad of a tile group: while the player stands on it, coins move one at a time from the wallet
// into the price, shown on the label; when the price is paid the group opens. The remaining price is
// stored with every coin and when the player steps off, so a half-paid group stays half paid, also
// after a restart.
//
// The pace: m_ReductionTime grows by frame time x |m_ReductionSpeed| and a coin moves once it
// reaches m_Interval. The interval is 0, so one coin moves every frame, the last one too.
#include "idlearcade/map/IUnlockTrigger.h"

#include <string>

namespace Tarvix::Tech
{
class CurrencyManager;
class DBManager;
} // namespace Tarvix::Tech

namespace Tarvix::Tech::IdleArcade
{

class MapTileUnlockTrigger : public IUnlockTrigger
{
public:
    static inline const std::string DB_KEY_PREFIX = "MapTileUnlockTrigger_Key_";

    struct Payload
    {
        int RemainingCost = 0;
    };

    void StartUnlock() override;
    void EndUnlock() override;
    void StartCoinReduction();
    void StopCoinReduction();

    int RemainingCost() const { return m_CurrentPayload.RemainingCost; }
    bool IsReducingCoins() const { return m_ReduceCoins; }
    // "MapTileUnlockTrigger_Key_" + trigger id + "_" + every item id followed by "_".
    std::string DBKey() const;

    // ---- Authored ----
    float m_ReductionSpeed = -1.0f;

    // First active: the stored remaining price is read and shown.
    void Start() override;
    void Update() override;

private:
    void Init();
    void MoveOneCoin();
    void StorePayload();

    engine::Weak<CurrencyManager> m_CurrencyManager;
    engine::Weak<DBManager> m_DBManager;
    Payload m_CurrentPayload;
    std::string m_ItemIdStr;
    bool m_Initialised = false;
    bool m_ReduceCoins = false;
    float m_ReductionTime = 0.0f;
    float m_Interval = 0.0f;
};

} // namespace Tarvix::Tech::IdleArcade
