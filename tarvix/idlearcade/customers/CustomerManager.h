#pragma once
// The level's customers: taken from the pool "IACustomer" at a spawn point, given back to it when
// they leave. Once the zones are ready (OnZoneManagerInitialized) it runs CheckAndSpawnCustomer
// 2 s later and then every m_CheckInterval (4 s) of game time; what that check does is the game's
// (a subclass). The game may shorten the interval while the checks run (an upgrade).
#include "Modules/SDK-Module/IManager.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <any>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{
class EventManager;
class GlobalPoolManager;
} // namespace Tarvix::Tech

namespace Tarvix::Tech::IdleArcade
{

class IACustomer;

class CustomerManager : public engine::Component, public IManager
{
public:
    static constexpr const char* CUSTOMER_POOL = "IACustomer";
    static constexpr float FIRST_CHECK_DELAY = 2.0f;
    static constexpr float CHECK_INTERVAL = 4.0f;

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A pooled customer standing at spawn point `spawnPointIndex`; null without the pool.
    IACustomer* SpawnCustomer(int spawnPointIndex);
    void RecycleCustomer(IACustomer* customer);
    virtual void CheckAndSpawnCustomer() {}

    // The customers out of the pool, in spawning order.
    std::vector<IACustomer*> ActiveCustomers() const;
    int ActiveCustomerCount() const { return static_cast<int>(ActiveCustomers().size()); }

    // ---- Editor-set ----
    std::vector<engine::Weak<engine::SceneObject>> m_SpawnPoints;
    std::vector<engine::Weak<engine::SceneObject>> m_ExitPoints; // for the customers' states
    float m_CheckInterval = CHECK_INTERVAL;                      // seconds of game time

private:
    void OnZoneManagerInitialized(const std::any& data);
    engine::Routine SpawnChecks();

    engine::Weak<EventManager> m_EventManager;
    engine::Weak<GlobalPoolManager> m_GlobalPoolsManager;
    std::vector<engine::Weak<IACustomer>> m_ActiveCustomers;
    bool m_Listening = false;
};

} // namespace Tarvix::Tech::IdleArcade
