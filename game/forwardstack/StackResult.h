#pragma once
// What one forward-stack level came to: the level loop's result with the chain's own counts, one
// JSON line per level.
#include "game/sim/LevelResult.h"

#include <string>

namespace engine
{
class World;
}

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
// `level` with the chain's counts as `world`'s stack run shows them.
StackResult CountedStackResult(const engine::World& world, LevelResult level);
// That line for a level of `world`'s stack scene, read while its end screen shows.
std::string StackLevelLine(const engine::World& world, const LevelResult& level);

} // namespace game
