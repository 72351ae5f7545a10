#pragma once
// A customer of the shop floor: a crowd agent with a movement handler, a walking animation, a
// ground marker and a cart of the goods it buys. Its shopping is a state machine whose states the
// game registers for this class; this class is the frame they run in.
#include "states/IStateBehaviour.h"

#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace engine
{
class Animator;
class CrowdAgent;
class SceneObject;
class Transform;
} // namespace engine

namespace Tarvix::Tech
{
class GlobalPoolManager;
class IMovementHandler;
} // namespace Tarvix::Tech

namespace Tarvix::Tech::IdleArcade
{

class CustomerBlob;
class Item;
class MoneyBill;

class IACustomer : public IStateBehaviour<IACustomer>
{
public:
    static constexpr const char* MONEY_BILL_POOL = "MoneyBill";
    static constexpr float BILL_HEIGHT = 2.0f;     // a bill appears this far above the customer
    static constexpr float WALKING_FORWARD = 0.5f; // the animator's "Forward" while walking

    // Scratch shared by the shopping states.
    struct Document
    {
        glm::vec3 CurrentPositionAtBillingZone{0.0f}; // its place in the till's queue
        glm::vec3 ExitPoint{0.0f};                    // where it leaves
    };

    IACustomer();

    IMovementHandler* MovementHandler() const { return m_MovementHandler.Get(); }
    engine::Animator* Animator() const { return m_Animator.Get(); }
    Tarvix::Tech::IdleArcade::CustomerBlob* CustomerBlob() const { return m_CustomerBlob.Get(); }
    std::vector<engine::Weak<Item>>& ItemsOnCart() { return m_ItemsInCart; }
    engine::Transform* CarryBagOrigin() const;
    engine::CrowdAgent* Agent() const { return m_Agent.Get(); }

    // Once a frame from a state: "Forward" is WALKING_FORWARD while the agent walks; at its
    // destination it is 0 and `onCharacterStop` runs (every such frame).
    void HandleAnimatorSpeed(const std::function<void()>& onCharacterStop = {});
    // A bill from the pool "MoneyBill", held BILL_HEIGHT above the customer as its child; null
    // without the pool.
    MoneyBill* CreateMoneyBillForPayment();

    Document StateDoc;

    // ---- Template-set ----
    engine::Weak<engine::CrowdAgent> m_Agent;
    engine::Weak<IMovementHandler> m_MovementHandler;
    engine::Weak<engine::Animator> m_Animator;
    engine::Weak<Tarvix::Tech::IdleArcade::CustomerBlob> m_CustomerBlob;
    engine::Weak<engine::SceneObject> m_CarryBagOrigin;

protected:
    void OnAwake() override;

private:
    std::vector<engine::Weak<Item>> m_ItemsInCart;
    engine::Weak<GlobalPoolManager> m_GlobalPoolsManager;
};

} // namespace Tarvix::Tech::IdleArcade
