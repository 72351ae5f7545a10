/*
 * Translates between the States values and the state classes, and routes a visitor either to the
 * price board or to the subclass's hooks, depending on the current state. The setters all end in
 * ChangeState. StartInteraction and EndInteraction must come in pairs, because the visitor counts
 * they share decide whether OnInteractionStay runs and whether payment begins when a zone goes on
 * sale.
 */
#include "idlearcade/zones/IZone.h"

#include "idlearcade/zones/ZoneStates.h"
#include "idlearcade/zones/ZoneTypes.h"
#include "idlearcade/zones/ZoneUnlockUI.h"
#include "states/StateConfigSO.h"

namespace Tarvix::Tech
{

IZone::IZone()
{
    RegisterZoneTypes();
    // Pointers are enough here: type_info objects cannot be copied and live until the program
    // ends.
    m_StatesToTypeDict = {
        {States::AVAILABLE, &typeid(IZoneAvailable)},
        {States::HIDDEN, &typeid(IZoneHidden)},
        {States::AVAILABLE_FOR_UNLOCK, &typeid(IZoneAvailableForUnlock)},
        {States::UNLOCK, &typeid(IZoneUnlock)},
    };
    // Every zone has the same four states: the built-in asset lists them.
    m_StateConfigSO = std::make_shared<StateConfigSO>();
    m_StateConfigSO->AssetName = "IZone_StateConfigSO (built in)";
    m_StateConfigSO->ReinitializeForType(typeid(IZone));
}

const std::type_info& IZone::StateTypeOf(States state) const
{
    // A value outside the map makes at() throw, so a raw stored number has to pass IsKnownState
    // before it is cast and used.
    return *m_StatesToTypeDict.at(state);
}

std::optional<IZone::States> IZone::StateOfType(std::type_index stateClass)
{
    if (stateClass == typeid(IZoneHidden))
        return States::HIDDEN;
    if (stateClass == typeid(IZoneAvailable))
        return States::AVAILABLE;
    if (stateClass == typeid(IZoneAvailableForUnlock))
        return States::AVAILABLE_FOR_UNLOCK;
    if (stateClass == typeid(IZoneUnlock))
        return States::UNLOCK;
    return std::nullopt;
}

bool IZone::IsKnownState(std::int32_t value)
{
    // Relies on HIDDEN being the lowest value and UNLOCK the highest, with no gaps: 0 to 3 pass,
    // -1 and 4 fail. A state added outside that range needs this test widened.
    return value >= static_cast<std::int32_t>(States::HIDDEN) &&
           value <= static_cast<std::int32_t>(States::UNLOCK);
}

const char* IZone::StateName(States state)
{
    switch (state)
    {
    case States::HIDDEN:
        return "HIDDEN";
    case States::AVAILABLE:
        return "AVAILABLE";
    case States::AVAILABLE_FOR_UNLOCK:
        return "AVAILABLE_FOR_UNLOCK";
    case States::UNLOCK:
        return "UNLOCK";
    }
    // Reached only by an integer cast to States that matches no enumerator.
    return "?";
}

std::optional<IZone::States> IZone::CurrentZoneState() const
{
    const std::optional<std::type_index> current = CurrentState();
    return current ? StateOfType(*current) : std::nullopt;
}

void IZone::SetDefaultState()
{
    SetState(DefaultState);
}

void IZone::SetState(States state)
{
    ChangeState(StateTypeOf(state));
}

void IZone::MarkHidden()
{
    ChangeState<IZoneHidden>();
}

void IZone::MarkAvailable()
{
    ChangeState<IZoneAvailable>();
}

void IZone::MarkAvailableForUnlock()
{
    ChangeState<IZoneAvailableForUnlock>();
}

void IZone::MarkUnlock()
{
    ChangeState<IZoneUnlock>();
}

void IZone::OnUpdate()
{
    // Runs in whatever state the zone is and for any visitor, so an override that depends on
    // either must check it itself.
    if (m_IsInteractionOngoing)
        OnInteractionStay();
}

void IZone::StartInteraction(IZoneVisitor& player, const std::string& message)
{
    // Counted before the state is looked at, so a main player who enters a hidden zone is still
    // known when it goes on sale.
    ++m_VisitorsInside;
    m_IsInteractionOngoing = true;
    if (player.IsTheMainPlayer())
        ++m_MainPlayersInside;
    Tarvix::Tech::ZoneUnlockUI* board = ZoneUnlockUI.Get();
    if (board && IsInState<IZoneAvailableForUnlock>() && player.IsTheMainPlayer())
        board->InteractionBegin();
    else if (IsInState<IZoneAvailable>())
        OnInteractionEnter(player, message);
}

void IZone::EndInteraction(IZoneVisitor& player, const std::string& message)
{
    // The test keeps a surplus exit from driving the count negative, which would make the next
    // entry bring it only to zero. With two visitors, the first exit leaves 1 and the interaction
    // goes on; the second ends it.
    if (m_VisitorsInside > 0)
        --m_VisitorsInside;
    if (player.IsTheMainPlayer() && m_MainPlayersInside > 0)
        --m_MainPlayersInside;
    m_IsInteractionOngoing = m_VisitorsInside > 0;
    Tarvix::Tech::ZoneUnlockUI* board = ZoneUnlockUI.Get();
    // The board is told whatever the state: a zone paid off in the frame its payer leaves is
    // already unlocking, and its board must still stop and shrink back.
    if (board && player.IsTheMainPlayer() && board->IsInteractionOngoing())
        board->InteractionExit();
    // Unlocking counts as usable: a zone bought while its payer stood in it hears the exit.
    if (IsInState<IZoneAvailable>() || IsInState<IZoneUnlock>())
        OnInteractionExit(player, message);
}

void IZone::BeginPaymentIfMainPlayerInside()
{
    if (m_MainPlayersInside > 0)
        if (Tarvix::Tech::ZoneUnlockUI* board = ZoneUnlockUI.Get())
            board->InteractionBegin();
}

} // namespace Tarvix::Tech
