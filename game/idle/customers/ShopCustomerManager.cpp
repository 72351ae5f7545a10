/*
 * Lets customers into the shop up to the cap and prepares each one for its visit. A customer may
 * come from the pool with traces of an earlier visit, so its cart and state document are reset
 * before the first state starts. When the shop is destroyed, the customers still out are emptied
 * and recycled.
 */
#include "game/idle/customers/ShopCustomerManager.h"

#include "game/idle/customers/CustomerCart.h"
#include "game/idle/customers/CustomerShopping.h"
#include "idlearcade/customers/IACustomer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <limits>

using Tarvix::Tech::IdleArcade::IACustomer;

namespace game
{

void ShopCustomerManager::CheckAndSpawnCustomer()
{
    if (m_SpawnPoints.empty() || ActiveCustomerCount() >= m_CustomerCap)
        return;
    const int spawnPoint = m_NextSpawnPoint;
    // The turn moves on even if the spawn below fails, so one bad point cannot hold up the rest.
    // With three points the order is 0, 1, 2, 0.
    m_NextSpawnPoint = (m_NextSpawnPoint + 1) % static_cast<int>(m_SpawnPoints.size());
    IACustomer* customer = SpawnCustomer(spawnPoint);
    if (!customer)
        return;
    EmptyCart(*customer);
    customer->StateDoc = IACustomer::Document{};
    // Must follow the reset, which would wipe it, and come before the state change, so the exit is
    // known for the whole visit.
    customer->StateDoc.ExitPoint = ExitFor(customer->GetTransform().Position());
    customer->ChangeState<CustomerShopping>();
}

glm::vec3 ShopCustomerManager::ExitFor(const glm::vec3& from) const
{
    // With no live exit the customer's own position is returned, so its exit is the place where it
    // came in. Of two equally near exits the earlier in the list wins.
    glm::vec3 best = from;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Weak<engine::SceneObject>& exit : m_ExitPoints)
        if (const engine::SceneObject* point = exit.Get())
        {
            const float distance = glm::distance(point->GetTransform().Position(), from);
            if (distance < bestDistance)
            {
                bestDistance = distance;
                best = point->GetTransform().Position();
            }
        }
    return best;
}

void ShopCustomerManager::OnDestroy()
{
    // Customers live in the pool's persistent scene: none stays out once its shop is gone.
    for (IACustomer* customer : ActiveCustomers())
    {
        // The goods go first, while the customer still holds the cart that lists them.
        EmptyCart(*customer);
        RecycleCustomer(customer);
    }
}

} // namespace game
