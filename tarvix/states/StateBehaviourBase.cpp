/*
 * Runs an owner's finite-state machine: it fills a table of the owner's own state objects at
 * creation, then passes each frame's calls to the current one. Awake has to come first, since
 * ChangeState looks states up in the table that BuildStateTable fills from a copy of the asset.
 * m_StateDict owns the objects, while m_CurrentState and m_LastState are plain pointers to them.
 * ChangeState moves those pointers, stamps the time that TimeInCurrentState measures from, and
 * ends in RaiseStateChange, through which the derived template informs listeners.
 */
#include "states/StateBehaviourBase.h"

#include "states/StateConfigSO.h"
#include "states/StateRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

#include <fmt/format.h>

namespace Tarvix::Tech
{
namespace
{
constexpr const char* TAG = "StateBehaviour";
}

StateBehaviourBase::StateBehaviourBase(const std::type_info& ownerType) : m_OwnerType(ownerType) {}

StateBehaviourBase::~StateBehaviourBase() = default;

void StateBehaviourBase::Awake()
{
    // The table comes first so that an owner can already call ChangeState from its OnAwake.
    BuildStateTable();
    OnAwake();
}

void StateBehaviourBase::BuildStateTable()
{
    m_StateDict.clear();
    const std::string& name = GetSceneObject().Name();
    if (!m_StateConfigSO)
    {
        // Nothing to rebuild into: the owner runs, but every ChangeState reports the missing state.
        engine::Log::Error(TAG, fmt::format("No state config asset set for - {} ({}): it runs without states",
                                            name, engine::DemangledName(m_OwnerType)));
        return;
    }
    if (m_StateConfigSO->StatesList.empty())
    {
        engine::Log::Error(TAG, "No State Config Object Present For - " + name);
        engine::Log::Error(TAG, "Reinitializing states For - " + name);
        // The rebuild writes into the shared asset itself, so a later owner using the same asset
        // finds the records made here. If no class is registered for this owner, the list stays
        // empty and so does the table.
        m_StateConfigSO->ReinitializeForType(m_OwnerType);
    }

    // Only the copy's objects are used, so owners of one class never share a state object.
    StateConfigSO copy = m_StateConfigSO->Clone();
    const StateRegistry& registry = StateRegistry::Instance();
    for (StateConfigSO::Config& config : copy.StatesList)
    {
        if (!config.State)
        {
            engine::Log::Error(TAG,
                               fmt::format("{}: the record for \"{}\" has no state object; {} leaves it out",
                                           m_StateConfigSO->AssetName, config.StateName, name));
            continue;
        }
        const IState& state = *config.State;
        const std::type_info& stateType = typeid(state);
        const StateClassInfo* info = registry.FindByType(stateType);
        // A class missing from the registry has no known owner to compare, so it passes this check
        // and goes into the table.
        if (info && info->ownerType != std::type_index(m_OwnerType))
        {
            // Entering it would hand the state an owner it cannot use; refuse it here, at creation.
            engine::Log::Error(TAG, fmt::format("{}: state \"{}\" belongs to {}, not {}; {} leaves it out",
                                                m_StateConfigSO->AssetName, info->fullName, info->ownerName,
                                                engine::DemangledName(m_OwnerType), name));
            continue;
        }
        config.State->StateObject = this;
        // A later record of the same class replaces an earlier one.
        m_StateDict[std::type_index(stateType)] = std::move(config.State);
    }
}

void StateBehaviourBase::ChangeState(const std::type_info& type)
{
    const std::type_index newState(type);
    if (m_CurrentState && std::type_index(typeid(*m_CurrentState)) == newState)
        return;

    auto found = m_StateDict.find(newState);
    if (found == m_StateDict.end())
    {
        // Checked before the exit, so a bad request never leaves the owner without a usable state.
        const StateRegistry& registry = StateRegistry::Instance();
        engine::Log::Error(
            TAG,
            fmt::format("ChangeState to {} on {}: that class is not among its states; it stays "
                        "in {}",
                        registry.NameOf(type), OwnerDescription(),
                        m_CurrentState ? registry.NameOf(typeid(*m_CurrentState)) : std::string("no state")));
        return;
    }

    std::optional<std::type_index> previousState;
    if (m_CurrentState)
    {
        // Kept in a local because the hooks below may change state again and move m_CurrentState;
        // the event must still report the state left here.
        previousState = std::type_index(typeid(*m_CurrentState));
        m_CurrentState->OnStateExit();
    }
    m_LastState = m_CurrentState;
    m_CurrentState = found->second.get();
    // Pointers, time and debug name are all set before OnStateEnter, so the hook sees its own
    // state as current, with its time counted from this moment.
    m_LastStateChangeTime = Now();
    m_CurrentStateDebug = StateRegistry::Instance().NameOf(type);

    m_CurrentState->OnStateEnter();
    // Example: going from A to B, where B's enter hook requests C, listeners get (B, C) and then
    // (A, B), although C is current by then.
    RaiseStateChange(previousState, newState);
}

std::optional<std::type_index> StateBehaviourBase::CurrentState() const
{
    if (!m_CurrentState)
        return std::nullopt;
    return std::type_index(typeid(*m_CurrentState));
}

std::optional<std::type_index> StateBehaviourBase::LastState() const
{
    if (!m_LastState)
        return std::nullopt;
    return std::type_index(typeid(*m_LastState));
}

float StateBehaviourBase::TimeInCurrentState() const
{
    // Subtracted as doubles and narrowed afterwards, so short times stay precise when the clock is
    // large: a change at 12.0 read at 14.5 gives 2.5.
    return static_cast<float>(Now() - m_LastStateChangeTime);
}

void StateBehaviourBase::Update()
{
    // A change made inside this hook takes effect at once, but the new state's own OnUpdate waits
    // for the next Update.
    if (m_CurrentState)
        m_CurrentState->OnUpdate();
    OnUpdate();
}

void StateBehaviourBase::FixedUpdate()
{
    if (m_CurrentState)
        m_CurrentState->OnFixedUpdate();
    OnFixedUpdate();
}

void StateBehaviourBase::LateUpdate()
{
    if (m_CurrentState)
        m_CurrentState->OnLateUpdate();
    OnLateUpdate();
}

std::string StateBehaviourBase::StateFolderPath() const
{
    return std::string(STATES_PARENT_FOLDER_PATH) + "/" +
           engine::ShortName(engine::DemangledName(m_OwnerType));
}

std::string StateBehaviourBase::PathForState() const
{
    // For the short name Player this gives
    // Assets/Resources/Tarvix/States/Player/Player_StateConfigSO.asset.
    return StateFolderPath() + "/" + engine::ShortName(engine::DemangledName(m_OwnerType)) +
           "_StateConfigSO.asset";
}

void StateBehaviourBase::ReInitializeStates()
{
    if (!m_StateConfigSO)
        m_StateConfigSO = std::make_shared<StateConfigSO>();
    // Only the asset changes, in memory; a table already built by Awake keeps its objects.
    m_StateConfigSO->ReinitializeForType(m_OwnerType);
}

double StateBehaviourBase::Now() const
{
    // The owner's own world clock: scaled time, so slow motion and pause stretch it.
    return GetWorld().GetTime().time;
}

std::string StateBehaviourBase::OwnerDescription() const
{
    return fmt::format("{} ({})", GetSceneObject().Name(), engine::DemangledName(m_OwnerType));
}

} // namespace Tarvix::Tech
