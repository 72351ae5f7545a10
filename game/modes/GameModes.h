#pragma once
// The game modes the start screen offers and `tarvix sim --mode` plays, one entry each. A mode
// brings its gameplay scene and its headless player; the build list, the start screen's mode
// strip and the sim all read this table, so a new mode is one entry.
#include <string>
#include <vector>

namespace engine
{
class HeadlessRunner;
class Scene;
class World;
} // namespace engine

namespace game
{
class GameSession;
struct LevelResult;
struct SimOptions;

// What a mode's headless player is handed: the session, started at the mode's scene, and the
// runner that steps its frames.
struct SimContext
{
    GameSession& session;
    engine::HeadlessRunner& runner;
    const SimOptions& options;
};

struct GameMode
{
    const char* id;    // its `--mode` name
    const char* label; // its button on the start screen
    const char* scene; // its gameplay scene in the build list
    const char* hint;  // the start screen's line of how to play, while its scene is loaded
    void (*build)(engine::Scene&);
    // Plays `options` (levels or minutes) and prints one JSON line each; returns the exit code.
    int (*sim)(SimContext&);
    // The line `sim` prints for a level, from what the level shows once its end screen is up: what
    // the window prints. Null for a mode without levels.
    std::string (*levelLine)(const engine::World&, const LevelResult&);
};

// The first is the game's first gameplay scene (build index 1).
const std::vector<GameMode>& GameModes();
// The mode called `id`, or null. "" is the first mode.
const GameMode* FindGameMode(const std::string& id);
// The mode that plays in the scene called `sceneName`, or null (the splash, the shop).
const GameMode* GameModeOfScene(const std::string& sceneName);
// The ids, comma-separated, for messages.
std::string KnownGameModes();

} // namespace game
