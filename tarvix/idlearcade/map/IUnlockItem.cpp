/*
 * Runs the state of a buyable map item and shows or hides the objects that belong to it.
 * ChangeState, OverrideState and InitDefailtState end in HandleState, which switches those objects
 * and then calls the hook for the state. HandleUnlock passes a purchase on by calling ChangeState
 * on dependants and zone items, so each one that changes raises its own event and shows itself.
 */
#include "idlearcade/map/IUnlockItem.h"

#include "idlearcade/map/IUnlockTrigger.h"
#include "idlearcade/map/IZoneItem.h"
#include "idlearcade/map/UnlockUI.h"

#include "engine/core/SceneObject.h"

namespace Tarvix::Tech::IdleArcade
{
namespace
{
// A null object is skipped, and SetActive is called only when the flag really changes.
void SetShown(engine::SceneObject* object, bool shown)
{
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}
} // namespace

void IUnlockItem::ChangeState(State newState)
{
    if (newState == m_CurrentState)
        return;
    const State old = m_CurrentState;
    // Listeners run while CurrentState() still returns the old state; the new one reaches them
    // only as an argument.
    OnStateChange.Invoke(this, old, newState);
    m_CurrentState = newState;
    HandleState();
}

void IUnlockItem::OverrideState(State state)
{
    m_CurrentState = state;
    HandleState();
}

void IUnlockItem::InitDefailtState()
{
    HandleState();
}

void IUnlockItem::HandleMarkAvailableAtStart()
{
    ChangeState(State::AVAILABLE);
    for (const engine::Weak<IZoneItem>& zone : ZoneItems)
        if (IZoneItem* item = zone.Get())
            item->ChangeState(State::AVAILABLE_FOR_UNLOCK);
}

void IUnlockItem::HandleUnlock()
{
    // Does nothing when the item is open already, but OnUnlock below still runs.
    ChangeState(State::AVAILABLE);
    OnUnlock();
    // Only a hidden item goes on sale: one bought already (on sale from the start, or through
    // another chain) stays open.
    for (const engine::Weak<IUnlockItem>& dependent : DependentItemsToNotifyOnUnlock)
        if (IUnlockItem* item = dependent.Get(); item && item->CurrentState() == State::HIDDEN)
            item->ChangeState(State::AVAILABLE_FOR_UNLOCK);
    for (const engine::Weak<IZoneItem>& zone : ZoneItems)
        if (IZoneItem* item = zone.Get(); item && !item->ZoneManualUnlock)
            item->ChangeState(State::AVAILABLE_FOR_UNLOCK);
}

void IUnlockItem::HandleState()
{
    switch (m_CurrentState)
    {
    case State::HIDDEN:
        // The item's own object and its DisplayObject are left as they are, so a display that was
        // built visible stays visible in this state.
        ShowZoneItems(false);
        ShowTriggerAndLabel(false);
        OnHidden();
        break;
    case State::AVAILABLE:
        // Zone items are not shown here: each one appears through its own state.
        SetShown(&GetSceneObject(), true);
        ShowTriggerAndLabel(false);
        SetShown(DisplayObject.Get(), true);
        OnAvailable();
        break;
    case State::AVAILABLE_FOR_UNLOCK:
        SetShown(&GetSceneObject(), true);
        ShowZoneItems(false);
        SetShown(DisplayObject.Get(), false);
        ShowTriggerAndLabel(true);
        OnAvailableForUnlock();
        break;
    }
}

void IUnlockItem::ShowTriggerAndLabel(bool shown)
{
    if (IUnlockTrigger* trigger = UnlockTrigger.Get())
        SetShown(&trigger->GetSceneObject(), shown);
    if (IdleArcade::UnlockUI* label = UnlockUI.Get())
        SetShown(&label->GetSceneObject(), shown);
}

void IUnlockItem::ShowZoneItems(bool shown)
{
    for (const engine::Weak<IZoneItem>& zone : ZoneItems)
        if (IZoneItem* item = zone.Get())
            SetShown(&item->GetSceneObject(), shown);
}

} // namespace Tarvix::Tech::IdleArcade
