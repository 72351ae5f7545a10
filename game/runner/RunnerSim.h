#pragma once
// `tarvix sim --mode runner`: plays the runner levels headless through scripted fingers, one JSON
// line per level:
//     {"level", "outcome" ("won", "lost", "stuck"), for a stuck level "seed" and "state", "frames",
//      "coins", "reward", "multiplier", "jumps", "holds", "cause", "events"}
// "jumps" counts OnCharacterJump heard during the level, "holds" the times the bot pressed the
// screen, "cause" the fail screen's line (empty for a won level).
#include <optional>
#include <string>

namespace engine
{
class World;
}

namespace game
{

struct LevelResult;
struct SimContext;

struct RunnerLevelResult
{
    int jumps = 0;
    std::optional<int> holds; // the bot's presses, when a bot played
    std::string cause;
};

std::string RunnerOutcomeLine(const LevelResult& level, const RunnerLevelResult& runner);

int RunRunnerSim(SimContext& context);
// That line for a level of `world`'s runner scene, read while its end screen shows: the jumps the
// payout counted and the fail screen's cause, without "holds": those are a bot's presses.
std::string RunnerLevelLine(const engine::World& world, const LevelResult& result);

} // namespace game
