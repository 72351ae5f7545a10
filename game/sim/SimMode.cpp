#include "game/sim/SimMode.h"

namespace game
{

std::optional<SimMode> ParseSimMode(const std::string& name)
{
    // The shipped gameplay scene is a slash-action scene, so its own mode is slash.
    if (name.empty() || name == "slash")
        return SimMode::Slash;
    return std::nullopt;
}

const char* KnownSimModes()
{
    return "slash";
}

} // namespace game
