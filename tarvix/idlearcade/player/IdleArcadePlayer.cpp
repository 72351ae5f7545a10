/*
 * Ties the player's stack, gait states, zone triggers and money bills together. The constructor
 * prepares the state configuration, Start finds the pool manager and subscribes to the stack, and
 * from then on the stack's two events switch the gait. Trigger contacts go straight to the zone
 * trigger they touch, with the player as the visitor. OnDestroy undoes the subscriptions that
 * Start made.
 */
#include "idlearcade/player/IdleArcadePlayer.h"

#include "Modules/SDK-Module/Managers/GlobalPoolManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "idlearcade/items/MoneyBill.h"
#include "idlearcade/items/StackingSystem.h"
#include "idlearcade/player/IdleArcadePlayerStates.h"
#include "idlearcade/player/IdleArcadePlayerTypes.h"
#include "idlearcade/zones/ZoneTrigger.h"
#include "states/StateConfigSO.h"

namespace Tarvix::Tech::IdleArcade
{

IdleArcadePlayer::IdleArcadePlayer()
{
    // Comes before ReinitializeForType, so both states are already in the registry when the
    // configuration is set up for this type.
    RegisterIdleArcadePlayerTypes();
    // The two gaits are the player's whole behaviour: its asset is built in.
    m_StateConfigSO = std::make_shared<StateConfigSO>();
    m_StateConfigSO->AssetName = "IdleArcadePlayer_StateConfigSO (built in)";
    m_StateConfigSO->ReinitializeForType(typeid(IdleArcadePlayer));
}

void IdleArcadePlayer::Start()
{
    // Stays null without an SDK host; the weak handle is then empty and a consumed bill is not
    // returned to a pool.
    GlobalPoolManager* pools = nullptr;
    if (TarvixSDK* host = TarvixSDK::Instance())
        host->TryGetManager(pools);
    m_GlobalPoolsManager = engine::WeakOf(pools);
    if (auto* stack = m_StackingSystem.Get())
    {
        // The tokens are kept because they are what OnDestroy removes the handlers by.
        m_StackEmptyToken =
            stack->OnStackEmpty.Add([this]() { ChangeState<IdleArcadePlayerMovingWithoutItems>(); });
        m_FirstItemToken =
            stack->OnFirstItemAddedToStack.Add([this]() { ChangeState<IdleArcadePlayerMovingWithItems>(); });
    }
    ChangeState<IdleArcadePlayerMovingWithoutItems>();
}

void IdleArcadePlayer::OnDestroy()
{
    if (auto* stack = m_StackingSystem.Get())
    {
        // The handlers capture a bare this. A stack that outlives the player would otherwise call
        // into a destroyed object at its next event.
        stack->OnStackEmpty.Remove(m_StackEmptyToken);
        stack->OnFirstItemAddedToStack.Remove(m_FirstItemToken);
    }
}

void IdleArcadePlayer::AddToStack(Item* item)
{
    auto* stack = m_StackingSystem.Get();
    if (!item || !stack || stack->IsStackFull())
        return;
    stack->AddItem(item);
}

void IdleArcadePlayer::ConsumeMoneyBill(MoneyBill* bill)
{
    if (!bill)
        return;
    // The flight takes time, and the bill or the pool manager may be gone when it ends. The
    // callback therefore holds weak handles and does not capture the player.
    engine::Weak<MoneyBill> weakBill = engine::WeakOf(bill);
    engine::Weak<GlobalPoolManager> pools = m_GlobalPoolsManager;
    // The target is local to the player's transform, so the bill keeps closing in on the player
    // while the player walks.
    bill->LocalMoveTo(glm::vec3(0.0f, BILL_INTAKE_HEIGHT, 0.0f), glm::vec3(0.0f),
                      &GetSceneObject().GetTransform(),
                      [weakBill, pools]()
                      {
                          MoneyBill* landed = weakBill.Get();
                          if (landed && pools)
                              pools->ReturnItemToPool(MONEY_BILL_POOL, &landed->GetSceneObject());
                      });
}

ZoneTrigger* IdleArcadePlayer::ZoneTriggerOn(engine::Collider& other) const
{
    engine::SceneObject& object = other.GetSceneObject();
    if (object.Layer() != m_ZoneTriggerLayer)
        return nullptr;
    return object.GetComponent<ZoneTrigger>();
}

void IdleArcadePlayer::OnTriggerEnter(engine::Collider& other)
{
    if (ZoneTrigger* trigger = ZoneTriggerOn(other))
        trigger->StartInteraction(*this);
}

void IdleArcadePlayer::OnTriggerExit(engine::Collider& other)
{
    if (ZoneTrigger* trigger = ZoneTriggerOn(other))
        trigger->EndInteraction(*this);
}

} // namespace Tarvix::Tech::IdleArcade
