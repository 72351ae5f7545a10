#pragma once
// The runner level list (game/assets/runner/RunnerLevels.json, read as PieceLevelList.h says) with the
// pieces it names (game/assets/runner/pieces/<Name>.json, RunnerPieceAsset.h). The finish is the piece
// with a finish gate; the level joins its pieces along their paths.
#include "game/levels/PieceLevelList.h"
#include "game/runner/RunnerPiece.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game
{

inline constexpr const char* RUNNER_LEVELS_FILE = "RunnerLevels.json";
inline constexpr const char* RUNNER_PIECES_FOLDER = "pieces";
inline constexpr int MAX_RUNNER_PIECES = 16;
inline constexpr int MAX_RUNNER_LEVELS = 1000;

using RunnerLevel = PieceLevel<RunnerPiece>;
using RunnerLevelList = PieceLevelList<RunnerPiece>;

// `runnerDir` holds RUNNER_LEVELS_FILE and the RUNNER_PIECES_FOLDER.
RunnerLevelList LoadRunnerLevelList(const std::filesystem::path& runnerDir, std::vector<std::string>& errors);

// The shipped runner folder (runner/ in the asset folder chosen at run time).
std::filesystem::path ShippedRunnerDir();

} // namespace game
