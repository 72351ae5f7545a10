/*
 * Keeps the list of customers out of the pool and drives the timed spawn check. Enabling
 * subscribes to the zone event, that event starts the check routine, and each round calls the
 * overridable check, from which a subclass can call SpawnCustomer. Spawning adds a weak handle to
 * the list and recycling removes it, so a customer destroyed elsewhere drops out of the results by
 * itself. The pool manager is looked up on awake; without it nothing spawns.
 */
#include "idlearcade/customers/CustomerManager.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/GlobalPoolManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "idlearcade/customers/IACustomer.h"

#include "engine/core/Assert.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Tarvix::Tech::IdleArcade
{

void CustomerManager::OnAwake()
{
    m_ActiveCustomers.clear();
    if (TarvixSDK* sdk = TarvixSDK::Instance())
        m_GlobalPoolsManager = engine::WeakOf(sdk->GetManager<GlobalPoolManager>());
}

void CustomerManager::OnEnable()
{
    if (TarvixSDK* sdk = TarvixSDK::Instance())
        m_EventManager = engine::WeakOf(sdk->GetManager<EventManager>());
    if (EventManager* events = m_EventManager.Get())
    {
        events->StartListening(Bindings::Events::OnZoneManagerInitialized,
                               TarvixEvent::Of(this, &CustomerManager::OnZoneManagerInitialized));
        // Remembered so that OnDisable unsubscribes only after a subscription was made.
        m_Listening = true;
    }
}

void CustomerManager::OnDisable()
{
    if (EventManager* events = m_EventManager.Get(); events && m_Listening)
        events->StopListening(Bindings::Events::OnZoneManagerInitialized,
                              TarvixEvent::Of(this, &CustomerManager::OnZoneManagerInitialized));
    m_Listening = false;
}

void CustomerManager::OnZoneManagerInitialized(const std::any&)
{
    StartRoutine(SpawnChecks());
}

engine::Routine CustomerManager::SpawnChecks()
{
    co_await engine::WaitForSeconds{FIRST_CHECK_DELAY};
    while (true)
    {
        CheckAndSpawnCustomer();
        // The interval is read afresh each round, so a shortened value counts from the next wait,
        // not the one under way.
        co_await engine::WaitForSeconds{m_CheckInterval};
    }
}

IACustomer* CustomerManager::SpawnCustomer(int spawnPointIndex)
{
    // Checked while still signed: cast to size_t, -1 would become a huge index.
    TARVIX_ASSERT(spawnPointIndex >= 0 && spawnPointIndex < static_cast<int>(m_SpawnPoints.size()),
                  "SpawnCustomer needs an index of m_SpawnPoints");
    GlobalPoolManager* pools = m_GlobalPoolsManager.Get();
    engine::SceneObject* object = pools ? pools->GetItemFromPool(CUSTOMER_POOL) : nullptr;
    IACustomer* customer = object ? object->GetComponent<IACustomer>() : nullptr;
    if (!customer)
        return nullptr;
    // With the spawn point gone, the customer is still handed out, at whatever position it already
    // has.
    if (engine::SceneObject* spawn = m_SpawnPoints[static_cast<std::size_t>(spawnPointIndex)].Get())
        object->GetTransform().SetPosition(spawn->GetTransform().Position());
    m_ActiveCustomers.push_back(engine::WeakOf(customer));
    return customer;
}

void CustomerManager::RecycleCustomer(IACustomer* customer)
{
    if (!customer)
        return;
    // Also sweeps out the handles of destroyed customers; until then ActiveCustomers skips them.
    m_ActiveCustomers.erase(std::remove_if(m_ActiveCustomers.begin(), m_ActiveCustomers.end(),
                                           [customer](const engine::Weak<IACustomer>& active)
                                           { return !active || active.Get() == customer; }),
                            m_ActiveCustomers.end());
    if (GlobalPoolManager* pools = m_GlobalPoolsManager.Get())
        pools->ReturnItemToPool(CUSTOMER_POOL, &customer->GetSceneObject());
}

std::vector<IACustomer*> CustomerManager::ActiveCustomers() const
{
    std::vector<IACustomer*> active;
    for (const engine::Weak<IACustomer>& customer : m_ActiveCustomers)
        if (IACustomer* live = customer.Get())
            active.push_back(live);
    return active;
}

} // namespace Tarvix::Tech::IdleArcade
