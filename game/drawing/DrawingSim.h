#pragma once
// `tarvix sim --mode drawing`: the drawing levels played headless by a DrawingBot through the real
// screens, one JSON line per level: {"level", "outcome" ("won", "lost", "stuck"), for a stuck
// level "seed" and "state", then "frames", "coins", "reward", "multiplier", "stroke" (the drawn
// line's length), "tube" (the tube's length, 0 without one), "blocked" (the line touched a
// draw-blocker), "cause" (what lost the level), "events"}.
#include <string>

namespace engine
{
class World;
}

namespace game
{

struct LevelResult;
struct SimContext;

int RunDrawingSim(SimContext& context);
// That line for a level of `world`'s drawing scene, read while its end screen shows.
std::string DrawingLevelLine(const engine::World& world, const LevelResult& result);

} // namespace game
