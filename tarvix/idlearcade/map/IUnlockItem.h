#pragma once
// A map item that can be bought: a floor tile, or a zone item standing on one. Hidden, open, or for
// sale; ChangeState is the only change that raises OnStateChange, which the map manager stores.
#include "idlearcade/map/UnlockItemState.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"

#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech::IdleArcade
{

class IUnlockTrigger;
class IZoneItem;
class UnlockUI;

class IUnlockItem : public engine::Component
{
public:
    using State = UnlockItemState;
    using OnStateChangeEvent = engine::ListenerList<IUnlockItem*, State, State>;

    State CurrentState() const { return m_CurrentState; }
    // Raises OnStateChange (before the state is set), then applies the new state; nothing when
    // the state does not change.
    void ChangeState(State newState);
    // Set and apply without raising the event: restoring a stored state.
    void OverrideState(State state);
    // Apply the current state again without raising the event.
    void InitDefailtState();
    // Opens the item and puts its zone items on sale.
    void HandleMarkAvailableAtStart();
    // The item has been paid for: it opens, its hidden dependants and non-manual zone items go on
    // sale.
    void HandleUnlock();

    // ---- Set by the map build ----
    int ItemId = 0;
    engine::Weak<IUnlockTrigger> UnlockTrigger;  // may be empty
    engine::Weak<IdleArcade::UnlockUI> UnlockUI; // may be empty
    engine::Weak<engine::SceneObject> DisplayObject;
    State m_CurrentState = State::HIDDEN; // its authored value is the initial state
    std::vector<engine::Weak<IUnlockItem>> DependentItemsToNotifyOnUnlock;
    std::vector<engine::Weak<IZoneItem>> ZoneItems;
    bool ZoneManualUnlock = false; // a zone item that its tile's opening does not put on sale

    OnStateChangeEvent OnStateChange;

protected:
    virtual void OnHidden() {}
    virtual void OnUnlock() {}
    virtual void OnAvailable() {}
    virtual void OnAvailableForUnlock() {}

private:
    void HandleState();
    void ShowTriggerAndLabel(bool shown);
    void ShowZoneItems(bool shown);
};

} // namespace Tarvix::Tech::IdleArcade
