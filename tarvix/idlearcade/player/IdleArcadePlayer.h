#pragma once
// The character the user steers around the shop floor. It walks by its movement handler, carries a
// stack of items, switches between an empty-handed and a carrying gait as the stack fills and
// empties, reports the zone triggers its own trigger volume touches, and takes in money bills.
//
// States: IdleArcadePlayerMovingWithoutItems from the start, IdleArcadePlayerMovingWithItems while
// the stack holds anything (driven by the stack's two events). Both move and turn every frame; they
// differ in the animation only. Moving items between the stack, stocks and customers is the game's
// own code: it uses AddToStack, ConsumeMoneyBill and the stack, at the two intervals offered here.
#include "idlearcade/zones/IZoneVisitor.h"
#include "states/IStateBehaviour.h"

#include "engine/core/Handle.h"

namespace engine
{
class Animator;
class Collider;
} // namespace engine

namespace Tarvix::Tech
{
class GlobalPoolManager;
class IMovementHandler;
class ZoneTrigger;
} // namespace Tarvix::Tech

namespace Tarvix::Tech::IdleArcade
{

class Item;
class MoneyBill;
class StackingSystem;

class IdleArcadePlayer : public IStateBehaviour<IdleArcadePlayer>, public IZoneVisitor
{
public:
    static constexpr const char* MONEY_BILL_POOL = "MoneyBill";
    // Where a consumed bill flies to, above the player's origin.
    static constexpr float BILL_INTAKE_HEIGHT = 1.5f;

    IdleArcadePlayer();

    IMovementHandler* MovementHandler() const { return m_MovementHandler.Get(); }
    Tarvix::Tech::IdleArcade::StackingSystem* StackingSystem() const { return m_StackingSystem.Get(); }
    engine::Animator* Animator() const { return m_Animator.Get(); }
    bool IsTheMainPlayer() const override { return m_IsTheMainPlayer; }

    // Adds the item to the stack unless it is full (then the item stays where it is).
    void AddToStack(Item* item);
    // The bill becomes the player's child, flies to BILL_INTAKE_HEIGHT above it in 0.3 s and goes
    // back to the pool "MoneyBill". Crediting coins for it is the caller's business.
    void ConsumeMoneyBill(MoneyBill* bill);

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // ---- Editor-set ----
    int m_ZoneTriggerLayer = 31;
    engine::Weak<engine::Animator> m_Animator;
    engine::Weak<IMovementHandler> m_MovementHandler;
    engine::Weak<Tarvix::Tech::IdleArcade::StackingSystem> m_StackingSystem;
    bool m_IsTheMainPlayer = true;
    // Offered to the item-transfer code: seconds between two items taken into or out of the stack.
    float StackingTimeDelta = 0.1f;
    float StockingTimeDelta = 0.1f;

private:
    Tarvix::Tech::ZoneTrigger* ZoneTriggerOn(engine::Collider& other) const;

    engine::Weak<GlobalPoolManager> m_GlobalPoolsManager;
    int m_StackEmptyToken = 0;
    int m_FirstItemToken = 0;
};

} // namespace Tarvix::Tech::IdleArcade
