#pragma once
// What every shopping state of a customer shares: its customer, the shop floor and the manager,
// taken on entry, and the per-frame walk (turning toward where it goes, the walking animation).
#include "states/IState.h"

#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <functional>

namespace Tarvix::Tech::IdleArcade
{
class IACustomer;
}

namespace game
{

class CustomerFloor;
class ShopCustomerManager;

class CustomerState : public Tarvix::Tech::IState
{
public:
    void OnStateEnter() override;

protected:
    // Turns and animates; `onArrived` runs on every frame the customer stands at its destination.
    void Walk(const std::function<void()>& onArrived);
    void WalkTo(const glm::vec3& point);

    // Null when the scene has none: the customer then stands.
    CustomerFloor* Floor() const { return m_Floor.Get(); }
    ShopCustomerManager* Manager() const { return m_Manager.Get(); }

    Tarvix::Tech::IdleArcade::IACustomer* customer = nullptr;

private:
    engine::Weak<CustomerFloor> m_Floor;
    engine::Weak<ShopCustomerManager> m_Manager;
};

} // namespace game
