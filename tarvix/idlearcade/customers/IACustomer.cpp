/*
 * Sets up a customer's state configuration and gives its states helpers for the walking animation,
 * the bag anchor and payment bills. The configuration is built in the constructor; the cart is
 * emptied and the pool manager looked up on awake. The helpers work from weak handles, so a
 * missing agent, animator, anchor or pool gives a fallback or null.
 */
#include "idlearcade/customers/IACustomer.h"

#include "Modules/SDK-Module/Managers/GlobalPoolManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "idlearcade/items/MoneyBill.h"
#include "states/StateConfigSO.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/CrowdAgent.h"

namespace Tarvix::Tech::IdleArcade
{

IACustomer::IACustomer()
{
    // The shopping states are the game's: whatever is registered for this class when it is made.
    m_StateConfigSO = std::make_shared<StateConfigSO>();
    m_StateConfigSO->AssetName = "IACustomer_StateConfigSO (built in)";
    m_StateConfigSO->ReinitializeForType(typeid(IACustomer));
}

void IACustomer::OnAwake()
{
    m_ItemsInCart.clear();
    if (TarvixSDK* sdk = TarvixSDK::Instance())
        m_GlobalPoolsManager = engine::WeakOf(sdk->GetManager<GlobalPoolManager>());
}

engine::Transform* IACustomer::CarryBagOrigin() const
{
    engine::SceneObject* origin = m_CarryBagOrigin.Get();
    return origin ? &origin->GetTransform() : nullptr;
}

void IACustomer::HandleAnimatorSpeed(const std::function<void()>& onCharacterStop)
{
    const engine::CrowdAgent* agent = m_Agent.Get();
    // A customer without an agent counts as arrived, so a state waiting for the stop callback
    // still gets it.
    const bool arrived = !agent || agent->HasReachedDestination();
    if (engine::Animator* animator = m_Animator.Get())
        animator->SetFloat("Forward", arrived ? 0.0f : WALKING_FORWARD);
    if (arrived && onCharacterStop)
        onCharacterStop();
}

MoneyBill* IACustomer::CreateMoneyBillForPayment()
{
    GlobalPoolManager* pools = m_GlobalPoolsManager.Get();
    engine::SceneObject* object = pools ? pools->GetItemFromPool(MONEY_BILL_POOL) : nullptr;
    if (!object)
        return nullptr;
    object->GetTransform().SetParent(&GetTransform());
    // Placed in world space after parenting: a customer at height 1 gets its bill at height 3.
    object->GetTransform().SetPosition(GetTransform().Position() + glm::vec3(0.0f, BILL_HEIGHT, 0.0f));
    return object->GetComponent<MoneyBill>();
}

} // namespace Tarvix::Tech::IdleArcade
