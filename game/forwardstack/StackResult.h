#pragma once
// What one forward-stack level came to: the level loop's result with the chain's own counts, one
// JSON line per level.
#include "game/sim/LevelResult.h"

#include <string>

namespace game
{

struct StackResult
{
    LevelResult level;
    int collected = 0; // nodes that joined the chain
    int lost = 0;      // nodes that left it (knocked off or destroyed)
    int destroyed = 0; // of those, destroyed by saws
    int carried = 0;   // in the chain at the end
    std::string cause; // what ended a lost level, as the fail screen says it
};

// {"level", "outcome" ("won", "lost" or "stuck"), for a stuck level "seed" and "state", then
// "frames", "coins", "reward", "multiplier", "collected", "lost", "destroyed", "carried", "cause",
// "events"}.
std::string StackOutcomeLine(const StackResult& result);

} // namespace game
