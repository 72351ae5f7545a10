#pragma once
// The game modes a bot can play. `--mode` names one; without it the scene's own mode is played.
#include <optional>
#include <string>

namespace game
{

enum class SimMode
{
    Slash, // draw a path through the enemies of each combat area
};

// "slash" and "" (the gameplay scene's own mode, slash) give Slash; anything else nothing.
std::optional<SimMode> ParseSimMode(const std::string& name);
// The names accepted besides "", for messages.
const char* KnownSimModes();

} // namespace game
