#pragma once
// The part of IStateBehaviour<T> that does not depend on the owner class: the state table, the
// current and previous state, change timing and the per-frame calls. Owners derive from
// IStateBehaviour<T> (IStateBehaviour.h), not from this class.
#include "states/IState.h"

#include "engine/core/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Tarvix::Tech
{

class StateConfigSO;

class StateBehaviourBase : public engine::Component
{
public:
    static constexpr const char* STATES_PARENT_FOLDER_PATH = "Assets/Resources/Tarvix/States";

    ~StateBehaviourBase() override;

    // Creation and per-frame hooks run before ordinary components.
    int ExecutionOrder() const override { return -1; }

    // Builds this owner's state table from a deep copy of m_StateConfigSO, then calls OnAwake.
    // Owners fill OnAwake/OnUpdate/OnFixedUpdate/OnLateUpdate instead of these.
    void Awake() final;
    void Update() final;
    void FixedUpdate() final;
    void LateUpdate() final;

    // Switches to the state of class `type`. Nothing happens when that class is current already.
    // Otherwise the current state exits, `type`'s state enters, and OnStateChange is raised. A change
    // requested from inside the enter (or any hook) runs to completion first: the last requested
    // state ends up current, and the inner change's event comes before the outer one's.
    // A class that is not among this owner's states is logged as an error and changes nothing: the
    // current state stays current and is not exited.
    void ChangeState(const std::type_info& type);

    // The class of the current and of the previous state; none before the first change (and, for
    // LastState, until the second).
    std::optional<std::type_index> CurrentState() const;
    std::optional<std::type_index> LastState() const;
    IState* CurrentStateObject() const { return m_CurrentState; }
    // Scaled game seconds since the last change (since the start of the game before the first one).
    float TimeInCurrentState() const;

    // This owner's own state object of class `S`, or null when it has none.
    template <class S>
    S* GetState() const
    {
        auto found = m_StateDict.find(typeid(S));
        return found == m_StateDict.end() ? nullptr : static_cast<S*>(found->second.get());
    }
    template <class S>
    bool IsInState() const
    {
        return m_CurrentState && std::type_index(typeid(*m_CurrentState)) == std::type_index(typeid(S));
    }
    std::size_t StateCount() const { return m_StateDict.size(); }

    // Authoring-side helpers: where the owner's asset lives, and a rebuild of it for this owner class
    // (an empty asset is made when there is none).
    std::string StateFolderPath() const;
    std::string PathForState() const;
    void ReInitializeStates();

    // ---- Fields set by scene builders ----
    bool m_DrawStatesOnEditor = true; // the scene view labels the object with its current state
    int m_CurrentStateFontSize = 18;
    // Required: the asset this owner copies its states from. Without it the owner has no states.
    std::shared_ptr<StateConfigSO> m_StateConfigSO;
    // After each change, the current state's full class name.
    std::string m_CurrentStateDebug = "< CURRENT STATE >";

protected:
    explicit StateBehaviourBase(const std::type_info& ownerType);

    // For owners to fill; each runs after the current state's hook of the same pass.
    virtual void OnAwake() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}

    IState* m_CurrentState = nullptr;
    IState* m_LastState = nullptr;
    std::unordered_map<std::type_index, std::unique_ptr<IState>> m_StateDict;
    double m_LastStateChangeTime = 0.0; // scaled seconds since start

private:
    virtual void RaiseStateChange(std::optional<std::type_index> previousState, std::type_index newState) = 0;
    void BuildStateTable();
    double Now() const;
    std::string OwnerDescription() const;

    const std::type_info& m_OwnerType;
};

} // namespace Tarvix::Tech
