#pragma once
// The fields every mode's per-level line starts and ends with; each mode puts its own between them.
// Include only from .cpp files: it brings in the JSON library.
#include "game/sim/LevelResult.h"

#include <nlohmann/json.hpp>

namespace game
{

// {"level", "outcome" ("won", "lost" or "stuck"), for a stuck level "seed" and "state", then
// "frames", "coins", "reward", "multiplier", then `modeFields` in their order, then "events"}.
nlohmann::ordered_json OutcomeJson(const LevelResult& result, const nlohmann::ordered_json& modeFields);

} // namespace game
