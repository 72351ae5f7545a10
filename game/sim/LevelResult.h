#pragma once
// What one level came to, as the sim and the window both report it: one JSON line per level.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game
{

struct LevelResult
{
    int level = 0;
    bool won = false;
    // Neither won nor lost within the time a level may last; `seed` and `stuckIn` say where.
    bool stuck = false;
    std::optional<std::uint32_t> seed;
    std::string stuckIn;     // the character's state when the time ran out
    long frames = 0;         // from the start button showing to the end screen showing
    long outcomeFrame = 0;   // the frame the level was decided in (-1: never)
    long endScreenFrame = 0; // the frame the end screen appeared in
    double outcomeRealTime = 0.0;
    double endScreenRealTime = 0.0;
    int coins = 0;
    int reward = 0;                  // coins credited on the success screen
    int multiplier = 0;              // what the reward was credited at: 1 the base reward, 0 none (lost)
    int baseReward = 0;              // the level's base reward, as the meter was given it
    int enemies = 0;                 // placed in the level
    int killed = 0;                  // of those, dead when the end screen showed
    int areas = 0;                   // combat areas cleared
    std::vector<std::string> events; // "<kind>:<name>" of every analytics row sent during the level
    // With --shop: the balance after the level's purchases, each upgrade's level, the stored rank.
    std::optional<int> balance;
    std::vector<int> upgrades;
    int rank = 0;
};

// One line of JSON, without the line break: {"level", "outcome" ("won", "lost" or "stuck"), then
// for a stuck level "seed" and "state", then "frames", "coins", "reward", "multiplier", "enemies",
// "killed", "areas", "events", and with --shop "balance", "upgrades", "rank"}.
std::string OutcomeLine(const LevelResult& result);

} // namespace game
