#pragma once
// The shop's customer manager: each spawn check lets one more customer in, at the next spawn point
// in turn, while fewer than m_CustomerCap are in the shop, and sends it shopping.
#include "idlearcade/customers/CustomerManager.h"

#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace game
{

class CustomerFloor;

class ShopCustomerManager : public Tarvix::Tech::IdleArcade::CustomerManager
{
public:
    void CheckAndSpawnCustomer() override;
    void OnDestroy() override;

    // The exit a customer leaves by: the one nearest where it stands.
    glm::vec3 ExitFor(const glm::vec3& from) const;

    // ---- Set by the scene builder (a bought sign raises the cap) ----
    int m_CustomerCap = 3;
    engine::Weak<CustomerFloor> m_Floor;

private:
    int m_NextSpawnPoint = 0;
};

} // namespace game
