#pragma once
// The runner level list (game/assets/runner/RunnerLevels.json) with the pieces it names
// (game/assets/runner/pieces/<Name>.json, RunnerPieceAsset.h):
//
//     {
//       "levelsToLoopFrom": 2,
//       "levels": [
//         {"name": "Level 1", "pieces": ["Start", "Hop", "Finish"]}
//       ]
//     }
//
// Every piece file of the folder is read and checked, used or not. The list holds 1 to MAX_LEVELS levels;
// a level names 1 to MAX_RUNNER_PIECES pieces, and its last piece, and only that one, places the finish.
// Each level becomes a hyper-casual level configuration that joins its pieces along their paths. Every
// problem is one line naming file, field and value; a list with any problem is not to be played.
#include "flow/HCLevelConfig.h"
#include "game/runner/RunnerPiece.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game
{

inline constexpr const char* RUNNER_LEVELS_FILE = "RunnerLevels.json";
inline constexpr const char* RUNNER_PIECES_FOLDER = "pieces";
inline constexpr int MAX_RUNNER_PIECES = 16;
inline constexpr int MAX_RUNNER_LEVELS = 1000;

struct RunnerLevel
{
    std::string name;
    std::vector<std::shared_ptr<const RunnerPiece>> pieces;
    std::shared_ptr<Tarvix::Tech::HCLevelConfig> config; // builds the pieces in order
};

struct RunnerLevelList
{
    std::vector<RunnerLevel> levels;
    int levelsToLoopFrom = 1;
    std::map<std::string, std::shared_ptr<const RunnerPiece>> pieces; // every piece of the folder

    std::vector<std::shared_ptr<Tarvix::Tech::HCLevelConfig>> Configs() const;
};

// `runnerDir` holds RUNNER_LEVELS_FILE and the RUNNER_PIECES_FOLDER.
RunnerLevelList LoadRunnerLevelList(const std::filesystem::path& runnerDir, std::vector<std::string>& errors);

// The shipped runner folder (runner/ in the asset folder chosen at run time).
std::filesystem::path ShippedRunnerDir();

} // namespace game
