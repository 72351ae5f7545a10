#pragma once
// `tarvix sim --mode runner`: plays the runner levels headless through scripted fingers, one JSON
// line per level:
//     {"level", "outcome" ("won", "lost", "stuck"), for a stuck level "seed" and "state", "frames",
//      "coins", "reward", "multiplier", "jumps", "holds", "cause", "events"}
// "jumps" counts OnCharacterJump heard during the level, "holds" the times the bot pressed the
// screen, "cause" the fail screen's line (empty for a won level).
#include <string>

namespace game
{

struct LevelResult;
struct SimContext;

struct RunnerLevelResult
{
    int jumps = 0;
    int holds = 0;
    std::string cause;
};

std::string RunnerOutcomeLine(const LevelResult& level, const RunnerLevelResult& runner);

int RunRunnerSim(SimContext& context);

} // namespace game
