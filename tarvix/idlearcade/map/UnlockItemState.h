#pragma once
// The three states of an unlockable map item (a floor tile or a zone standing on one). There is no
// separate unlocked state: a paid item is simply open.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarvix::Tech::IdleArcade
{

enum class UnlockItemState : std::int32_t
{
    HIDDEN = 0,
    AVAILABLE = 1,            // open: unlocked, or free from the start
    AVAILABLE_FOR_UNLOCK = 2, // for sale
};

const char* NameOf(UnlockItemState state);
std::optional<UnlockItemState> ParseUnlockItemState(std::string_view name);

} // namespace Tarvix::Tech::IdleArcade
