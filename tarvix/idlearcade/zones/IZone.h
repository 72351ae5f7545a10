#pragma once
// An area of the idle-arcade world that is hidden, offered for sale, passing through its unlock,
// or usable. The four states are ZoneStates.h; every change goes through the state behaviour's
// ChangeState, so OnStateChange hears each one (the zone manager persists them).
//
// Standing in the zone: a ZoneTrigger calls StartInteraction/EndInteraction. While the zone is for
// sale and the visitor is the main player, the price board drains coins; while it is usable, the
// subclass's OnInteractionEnter/OnInteractionExit run.
#include "idlearcade/zones/IZoneVisitor.h"
#include "states/IStateBehaviour.h"

#include "engine/core/Handle.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Tarvix::Tech
{

class ZoneUnlockUI;
class ZoneDisplay;

class IZone : public IStateBehaviour<IZone>
{
public:
    // Stored as a 32-bit integer: keep the values.
    enum class States : std::int32_t
    {
        HIDDEN = 0,
        AVAILABLE = 1,
        AVAILABLE_FOR_UNLOCK = 2,
        UNLOCK = 3,
    };

    IZone();

    void SetDefaultState();
    void SetState(States state);
    void MarkHidden();
    void MarkAvailable();
    void MarkAvailableForUnlock();
    void MarkUnlock();

    void StartInteraction(IZoneVisitor& player, const std::string& message);
    void EndInteraction(IZoneVisitor& player, const std::string& message);

    // The enumeration value of the current state; none before the first change.
    std::optional<States> CurrentZoneState() const;
    bool IsInteractionOngoing() const { return m_IsInteractionOngoing; }

    // The state class of a value, and the value of a state class (none for another class).
    const std::type_info& StateTypeOf(States state) const;
    static std::optional<States> StateOfType(std::type_index stateClass);
    static bool IsKnownState(std::int32_t value);
    static const char* StateName(States state);

    // ---- Set by the level build ----
    std::string UniqueZoneId;
    engine::Weak<Tarvix::Tech::ZoneUnlockUI> ZoneUnlockUI; // may be empty
    engine::Weak<Tarvix::Tech::ZoneDisplay> ZoneDisplay;   // may be empty
    States DefaultState = States::AVAILABLE_FOR_UNLOCK;
    std::vector<engine::Weak<IZone>> ChainedZones;

    // ---- Hooks for concrete zones ----
    virtual void OnInteractionEnter(IZoneVisitor& player, const std::string& message) = 0;
    virtual void OnInteractionExit(IZoneVisitor& player, const std::string& message) = 0;
    virtual void OnInteractionStay() {}
    virtual void OnHidden() {}
    virtual void OnUnlock() {}
    virtual void OnAvailable() {}
    virtual void OnAvailableForUnlock() {}

    // Called by the for-sale state on entry: a main player already standing in a zone that goes on
    // sale starts paying without stepping out and back in.
    void BeginPaymentIfMainPlayerInside();

protected:
    void OnUpdate() override;

private:
    std::map<States, const std::type_info*> m_StatesToTypeDict;
    bool m_IsInteractionOngoing = false;
    // Two characters may stand in one zone: it stays occupied until the last one leaves.
    int m_VisitorsInside = 0;
    int m_MainPlayersInside = 0;
};

} // namespace Tarvix::Tech
