#pragma once
// A zone that wakes up when its host comes near, runs an interaction with its interactables and
// finishes when its exit rule holds. Its brain decides how the host is noticed (OverlapBased... or
// RaycastBasedInteractionZoneBrain) and supplies the zone's four states:
//
//   idle         --host noticed in a physics step-->          interaction begin
//   begin        --the next frame-->                          interaction in progress
//   in progress  --exit handler's ShouldExitZone, late-->     interaction end
//   end          final: a zone runs once, unless its brain's ResetZone sends it back to idle
//
// Entering begin activates the zone: HostEnterZone on every interactable in list order, then the
// interaction system's OnZoneActivate. Entering end deactivates it: OnZoneDeactivate, then
// HostExitZone on every interactable. An interactable that reports OnInteraction counts once in the
// completed set (the success flag is not used); the set is emptied when the zone goes back to idle.
//
// Creation (Awake): the state table, then the brain's InitZoneBrain (which enters idle), then the
// exit handler's InitializeWithZone when m_HasZoneExitHandler is set. Without an exit handler a zone
// stays in progress for ever.
#include "states/IStateBehaviour.h"

#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace Tarvix::Tech
{
class StateConfigSO;
}

namespace Tarvix::Tech::IS
{

class IInteractable;
class IInteractionZoneBrain;
class IInteractionZoneExitHandler;

class InteractionZone : public IStateBehaviour<InteractionZone>
{
public:
    struct State
    {
        static constexpr int ZONE_IDLE = 1;
        static constexpr int ZONE_INTERACTION_BEGIN = 2;
        static constexpr int ZONE_INTERACTION_IN_PROGRESS = 3;
        static constexpr int ZONE_INTERACTION_END = 4;
    };

    // Every registered zone state; a builder may give it the four of its brain's StateConfig instead.
    InteractionZone();

    // Authored.
    engine::Weak<IInteractionZoneBrain> m_InteractionZoneBrain;
    bool m_HasZoneExitHandler = false;
    engine::Weak<IInteractionZoneExitHandler> m_InteractionZoneExitHandler;
    std::vector<engine::Weak<IInteractable>> m_InteractablesInZone;

    IInteractionZoneBrain* InteractionBrain() const { return m_InteractionZoneBrain.Get(); }
    IInteractionZoneExitHandler* InteractionZoneExitHandler() const
    {
        return m_InteractionZoneExitHandler.Get();
    }
    // The live interactables, in list order.
    std::vector<IInteractable*> InteractablesInZone() const;
    std::vector<IInteractable*> InteractablesWithCompletedInteractions() const;
    // One of State's constants for the current state; 0 before the first.
    int CurrentStateId() const;

    void OnInteraction(IInteractable* interactable, bool wasInteractionSuccesful);

    void Start() override;

protected:
    void OnAwake() override;

private:
    void OnZoneStateChange(std::type_index newState);
    void Activate();
    void Deactivate();
    static int StateIdOf(const IState* state);

    std::vector<engine::Weak<IInteractable>> m_InteractablesWithCompletedInteractions;
};

// The four states of each brain, as a state configuration for a zone that uses that brain.
std::shared_ptr<StateConfigSO> OverlapBasedZoneStateConfig();
std::shared_ptr<StateConfigSO> RaycastBasedZoneStateConfig();

} // namespace Tarvix::Tech::IS
