/*
 * Loads the runner's levels by filling in the rules of the shared piece-level loader, which does
 * the reading and adds problems to the caller's list.
 */
#include "game/runner/RunnerLevelList.h"

#include "engine/core/AssetDir.h"
#include "game/runner/RunnerPieceAsset.h"
#include "game/runner/RunnerTemplates.h"

namespace game
{

RunnerLevelList LoadRunnerLevelList(const std::filesystem::path& runnerDir, std::vector<std::string>& errors)
{
    PieceLevelRules<RunnerPiece> rules;
    rules.levelsFile = RUNNER_LEVELS_FILE;
    rules.piecesFolder = RUNNER_PIECES_FOLDER;
    rules.maxPieces = MAX_RUNNER_PIECES;
    rules.maxLevels = MAX_RUNNER_LEVELS;
    rules.finishName = "finish";
    rules.loadPiece = LoadRunnerPiece;
    // A piece counts as the finish by having a finish gate, whatever its name.
    rules.placesFinish = [](const RunnerPiece& piece) { return piece.finish.has_value(); };
    rules.makeTemplate = MakeRunnerPieceTemplate;
    return LoadPieceLevelList(runnerDir, rules, errors);
}

std::filesystem::path ShippedRunnerDir()
{
    return engine::AssetDirectory() / "runner";
}

} // namespace game
