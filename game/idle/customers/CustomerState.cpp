/*
 * Gives the shopping states their shared references and movement. WalkTo sets the destination
 * once, while Walk has to run every frame to move the customer and report its arrival. A derived
 * state that overrides OnStateEnter must call this one first, since the customer pointer is null
 * until then.
 */
#include "game/idle/customers/CustomerState.h"

#include "Modules/SDK-Module/BaseGameManager.h"
#include "game/idle/customers/CustomerFloor.h"
#include "game/idle/customers/ShopCustomerManager.h"
#include "idlearcade/customers/IACustomer.h"
#include "input/IMovementHandler.h"

namespace game
{

void CustomerState::OnStateEnter()
{
    IState::OnStateEnter();
    customer = SO<Tarvix::Tech::IdleArcade::IACustomer>();
    // Cleared first, so that without a game manager no reference from an earlier entry is left,
    // and the floor comes out empty too.
    m_Manager.Reset();
    if (auto* host = Tarvix::Tech::SingletonMB<Tarvix::Tech::BaseGameManager>::Instance())
        m_Manager = engine::WeakOf(host->GetManager<ShopCustomerManager>());
    m_Floor = m_Manager ? m_Manager->m_Floor : engine::Weak<CustomerFloor>();
}

void CustomerState::Walk(const std::function<void()>& onArrived)
{
    if (Tarvix::Tech::IMovementHandler* movement = customer->MovementHandler())
    {
        movement->Move();
        movement->Rotate();
    }
    // Runs even without a movement handler, so the animation and the arrival callback do not
    // depend on one.
    customer->HandleAnimatorSpeed(onArrived);
}

void CustomerState::WalkTo(const glm::vec3& point)
{
    if (Tarvix::Tech::IMovementHandler* movement = customer->MovementHandler())
        movement->MoveToDestination(point);
}

} // namespace game
