#pragma once
// An owner of states: a component whose behaviour is a small finite-state machine. `T` is the owner's
// own class:
//
//     class Player : public IStateBehaviour<Player> { ... };
//     TARVIX_STATE_FOR(PlayerIdle, Player, "Tarvix::Tech::PlayerIdle");   // in PlayerIdle.cpp
//     player->ChangeState<PlayerIdle>();
//
// Creation (Awake): the owner copies the states of its m_StateConfigSO asset, so every owner has its
// own state objects, sets itself as each state's StateObject, and calls OnAwake. An empty asset is
// first rebuilt from the classes registered for `T` (with both errors logged). No state is current
// until the owner's first ChangeState. Each frame: the current state's OnUpdate, then the owner's
// OnUpdate; the same for OnFixedUpdate (per physics step) and OnLateUpdate. Destroying the owner
// does not exit its last state.
#include "states/StateBehaviourBase.h"
#include "states/StateChangeEvent.h"

namespace Tarvix::Tech
{

template <class T>
class IStateBehaviour : public StateBehaviourBase
{
public:
    // Raised after every change with (this owner, previous state class or none, new state class).
    StateChangeEvent<T> OnStateChange;

    template <class S>
    void ChangeState()
    {
        StateBehaviourBase::ChangeState(typeid(S));
    }
    using StateBehaviourBase::ChangeState;

protected:
    IStateBehaviour() : StateBehaviourBase(typeid(T)) {}

private:
    void RaiseStateChange(std::optional<std::type_index> previousState, std::type_index newState) override
    {
        if (OnStateChange.HasListeners())
            OnStateChange.Invoke(static_cast<T*>(this), previousState, newState);
    }
};

} // namespace Tarvix::Tech
