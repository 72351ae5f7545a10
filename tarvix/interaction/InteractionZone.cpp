/*
 * Turns a zone's state changes into calls on its interactables and on the interaction system.
 * OnAwake hands the zone to its brain, which sends it to idle; Start then hooks the zone to its
 * own state changes and to the interactables' reports. Beginning an interaction activates the
 * zone, ending it deactivates the zone, and the reports in between collect in a list that an exit
 * handler can compare with the full one. The builders at the top supply a ready set of states for
 * each kind of brain.
 */
#include "interaction/InteractionZone.h"

#include "interaction/IInteractable.h"
#include "interaction/IInteractionZoneBrain.h"
#include "interaction/IInteractionZoneExitHandler.h"
#include "interaction/IZStates.h"
#include "interaction/InteractionSystem.h"
#include "interaction/InteractionTypes.h"
#include "interaction/OverlapBasedIZBStates.h"
#include "interaction/RaycastBasedIZBStates.h"
#include "states/StateConfigSO.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <string>

namespace Tarvix::Tech::IS
{
namespace
{
// Pairs each state class with the name at the same index. The comma fold runs left to right, so i
// goes from 0 to 3 in the order of the template arguments; more than four classes would read past
// the name table.
template <class... States>
std::shared_ptr<StateConfigSO> ConfigOf(const std::string& name, const char* const (&fullNames)[4])
{
    auto config = std::make_shared<StateConfigSO>();
    config->AssetName = name;
    int i = 0;
    ((config->StatesList.push_back(StateConfigSO::Config{fullNames[i++], std::make_unique<States>()})), ...);
    return config;
}

// Gives the objects that still exist, in list order, and leaves the list itself alone: three
// entries with one destroyed give two pointers. The result is a snapshot for immediate use, as the
// raw pointers do not keep anything alive.
template <class T>
std::vector<T*> Live(const std::vector<engine::Weak<T>>& list)
{
    std::vector<T*> live;
    for (const engine::Weak<T>& entry : list)
        if (T* t = entry.Get())
            live.push_back(t);
    return live;
}
} // namespace

// Each call builds a new config with its own state objects, so two callers do not share state
// instances.
std::shared_ptr<StateConfigSO> OverlapBasedZoneStateConfig()
{
    RegisterInteractionTypes();
    static const char* const NAMES[4] = {"Tarvix::Tech::IS::OverlapBasedIZBIdle",
                                         "Tarvix::Tech::IS::OverlapBasedIZBInteractionBegin",
                                         "Tarvix::Tech::IS::OverlapBasedIZBInteractionInProgress",
                                         "Tarvix::Tech::IS::OverlapBasedIZBInteractionEnd"};
    // The class order must follow NAMES; swapping two would file a state under the other's name.
    return ConfigOf<OverlapBasedIZBIdle, OverlapBasedIZBInteractionBegin,
                    OverlapBasedIZBInteractionInProgress, OverlapBasedIZBInteractionEnd>(
        "OverlapBasedZone_StateConfigSO (built in)", NAMES);
}

std::shared_ptr<StateConfigSO> RaycastBasedZoneStateConfig()
{
    RegisterInteractionTypes();
    static const char* const NAMES[4] = {"Tarvix::Tech::IS::RaycastBasedIZBIdle",
                                         "Tarvix::Tech::IS::RaycastBasedIZBInteractionBegin",
                                         "Tarvix::Tech::IS::RaycastBasedIZBInteractionInProgress",
                                         "Tarvix::Tech::IS::RaycastBasedIZBInteractionEnd"};
    return ConfigOf<RaycastBasedIZBIdle, RaycastBasedIZBInteractionBegin,
                    RaycastBasedIZBInteractionInProgress, RaycastBasedIZBInteractionEnd>(
        "RaycastBasedZone_StateConfigSO (built in)", NAMES);
}

InteractionZone::InteractionZone()
{
    // Registration comes first so that the zone's states are known when the default config is set
    // up for this type.
    RegisterInteractionTypes();
    m_StateConfigSO = std::make_shared<StateConfigSO>();
    m_StateConfigSO->AssetName = "InteractionZone_StateConfigSO (built in)";
    m_StateConfigSO->ReinitializeForType(typeid(InteractionZone));
}

void InteractionZone::OnAwake()
{
    // Cleared by hand because the listener that clears the list on idle is only added in Start.
    m_InteractablesWithCompletedInteractions.clear();
    // The brain is what starts the state machine here, so a zone without one is logged and not
    // sent to idle.
    if (IInteractionZoneBrain* brain = InteractionBrain())
        brain->InitZoneBrain(this);
    else
        engine::Log::Error("InteractionZone", "the zone " + GetSceneObject().Name() +
                                                  " has no brain: it never notices its host");
    if (m_HasZoneExitHandler)
    {
        // A missing handler is an error only when the zone is set to use one; the zone carries on
        // after logging it.
        if (IInteractionZoneExitHandler* handler = InteractionZoneExitHandler())
            handler->InitializeWithZone(this);
        else
            engine::Log::Error("InteractionZone", "the zone " + GetSceneObject().Name() +
                                                      " is set to use an exit handler but has none");
    }
}

void InteractionZone::Start()
{
    // The listeners hold a weak handle because an interactable can outlive the zone and report
    // after it is gone.
    engine::Weak<InteractionZone> self = engine::MakeWeak(this);
    OnStateChange.Add(
        [self](InteractionZone*, std::optional<std::type_index>, std::type_index newState)
        {
            if (InteractionZone* zone = self.Get())
                zone->OnZoneStateChange(newState);
        });
    // The interactables are hooked once, here, so one added to the list afterwards gets no
    // listener from this loop.
    for (IInteractable* interactable : InteractablesInZone())
        interactable->OnInteraction.Add(
            [self](IInteractable* reporter, bool successful)
            {
                if (InteractionZone* zone = self.Get())
                    zone->OnInteraction(reporter, successful);
            });
}

std::vector<IInteractable*> InteractionZone::InteractablesInZone() const
{
    return Live(m_InteractablesInZone);
}

std::vector<IInteractable*> InteractionZone::InteractablesWithCompletedInteractions() const
{
    return Live(m_InteractablesWithCompletedInteractions);
}

// The success flag is not looked at: a report counts as completed either way.
void InteractionZone::OnInteraction(IInteractable* interactable, bool)
{
    if (!interactable)
        return;
    // Repeated reports are dropped because the exit check compares sizes. With two interactables,
    // one reporting twice would otherwise make 2 == 2 while the other is still at work.
    const bool known = std::any_of(
        m_InteractablesWithCompletedInteractions.begin(), m_InteractablesWithCompletedInteractions.end(),
        [interactable](const engine::Weak<IInteractable>& done) { return done.Get() == interactable; });
    if (!known)
        m_InteractablesWithCompletedInteractions.push_back(engine::MakeWeak(interactable));
}

// Matching on the base classes gives the overlap and raycast states the same ids. Null or a state
// of another kind gives 0.
int InteractionZone::StateIdOf(const IState* state)
{
    if (dynamic_cast<const IZIdle*>(state))
        return State::ZONE_IDLE;
    if (dynamic_cast<const IZInteractionBegin*>(state))
        return State::ZONE_INTERACTION_BEGIN;
    if (dynamic_cast<const IZInteractionInProgress*>(state))
        return State::ZONE_INTERACTION_IN_PROGRESS;
    if (dynamic_cast<const IZInteractionEnd*>(state))
        return State::ZONE_INTERACTION_END;
    return 0;
}

int InteractionZone::CurrentStateId() const
{
    return StateIdOf(m_CurrentState);
}

void InteractionZone::OnZoneStateChange(std::type_index newState)
{
    // The listener receives only a type, so the state object is fetched from the dictionary for
    // the casts in StateIdOf; an unknown type is ignored.
    auto found = m_StateDict.find(newState);
    if (found == m_StateDict.end())
        return;
    // The host's arrival (begin) activates the zone and the end of its interaction deactivates it:
    // the moments the zone's interactables and the system's listeners wait for.
    switch (StateIdOf(found->second.get()))
    {
    case State::ZONE_IDLE:
        // A new run starts with nobody done; otherwise the reports of the last run could satisfy
        // the exit check at once.
        m_InteractablesWithCompletedInteractions.clear();
        break;
    case State::ZONE_INTERACTION_BEGIN:
        Activate();
        break;
    case State::ZONE_INTERACTION_END:
        Deactivate();
        break;
    default:
        break;
    }
}

// The interactables hear of the host before the system's listeners do. One that reports from
// inside HostEnterZone is still counted, since the completed list is emptied on idle and not here.
void InteractionZone::Activate()
{
    for (IInteractable* interactable : InteractablesInZone())
        interactable->HostEnterZone();
    if (InteractionSystem* system = InteractionSystem::Instance())
        system->ZoneActivated(this);
}

// Runs in the reverse order of Activate: the system's listeners first, then the interactables. The
// loop walks a copy, so a callback that alters the zone's list does not upset it.
void InteractionZone::Deactivate()
{
    if (InteractionSystem* system = InteractionSystem::Instance())
        system->ZoneDeactivated(this);
    for (IInteractable* interactable : InteractablesInZone())
        interactable->HostExitZone();
}

} // namespace Tarvix::Tech::IS
