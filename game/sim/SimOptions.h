#pragma once
#include "engine/ads/AdFill.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace game
{

enum class BotGoal
{
    Win,
    Lose,
    Monkey, // a careless player: random presses, strokes, taps and pauses
};

struct SimOptions
{
    std::string scene; // a build index or a scene name; empty: the mode's own scene
    int levels = 1;
    // Game minutes to play, for the modes played by the minute instead of by the level.
    double minutes = 0.0;
    BotGoal bot = BotGoal::Win;
    std::filesystem::path saveDir; // empty: a fresh temporary folder, removed afterwards
    std::uint32_t seed = 1;
    std::string mode; // empty: the scene's own mode
    // How the local ad network answers: no fill by default, so a run plays exactly the levels
    // and pays exactly the base rewards unless ads are asked for.
    engine::AdFill ads = engine::AdFill::NoFill;
    double frameStep = 1.0 / 60.0;
    // Buys upgrades after won levels and visits the shop every fifth level (ShopBot.h).
    bool shop = false;
    // Game time, in seconds of the real-time clock, that a level may last before it counts as
    // stuck; the same limit holds for the wait for a level's start button.
    double levelSeconds = 180.0;
};

// The exit code of a run in which some level neither was won nor lost in time.
inline constexpr int SIM_EXIT_STUCK = 1;

// The exit code of a run whose levels were played but whose progress did not all reach the disk.
inline constexpr int SIM_EXIT_NOT_SAVED = 3;

// Plays the levels headless and prints one JSON line per level. Returns the exit code.
int RunSim(const SimOptions& options);

} // namespace game
