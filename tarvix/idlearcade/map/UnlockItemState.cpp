/*
 * Turns an unlock state into its enumerator name and back. Parsing compares the text with NameOf
 * for the three listed states, so both directions share one spelling; the match is exact, case
 * included. A new state has to go into both the switch and that list.
 */
#include "idlearcade/map/UnlockItemState.h"

namespace Tarvix::Tech::IdleArcade
{

const char* NameOf(UnlockItemState state)
{
    switch (state)
    {
    case UnlockItemState::HIDDEN:
        return "HIDDEN";
    case UnlockItemState::AVAILABLE:
        return "AVAILABLE";
    case UnlockItemState::AVAILABLE_FOR_UNLOCK:
        return "AVAILABLE_FOR_UNLOCK";
    }
    // Reached for a value outside the enumerators, such as one cast from a stray integer.
    return "?";
}

std::optional<UnlockItemState> ParseUnlockItemState(std::string_view name)
{
    for (UnlockItemState state :
         {UnlockItemState::HIDDEN, UnlockItemState::AVAILABLE, UnlockItemState::AVAILABLE_FOR_UNLOCK})
        if (name == NameOf(state))
            return state;
    return std::nullopt;
}

} // namespace Tarvix::Tech::IdleArcade
