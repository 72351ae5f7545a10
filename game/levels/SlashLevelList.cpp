/*
 * Loads the slash-action levels by filling in the rules that the shared piece-level loader runs
 * with: file names, limits, and callbacks for reading a piece, spotting the finish, making a
 * template and completing a level's config. The last callback attaches navigation data, baked at
 * once or deferred as the caller chose. Problems are collected in the caller's error list.
 */
#include "game/levels/SlashLevelList.h"

#include "engine/core/AssetDir.h"
#include "game/levels/CatalogueFacts.h"
#include "game/levels/LevelNavMesh.h"
#include "game/levels/PieceAsset.h"
#include "game/templates/CatalogueKeys.h"
#include "game/templates/PieceTemplate.h"

#include <fmt/format.h>

namespace game
{
namespace
{
// Bakes the level's ground into navigation data now, or leaves that to its first use.
void AddNavMesh(engine::AssetReader& entry, const SlashLevel& level, Tarvix::Tech::HCLevelConfig& config,
                NavBake bake)
{
    // Borrowed pointers: the level keeps its pieces, in the same order.
    std::vector<const SlashPiece*> pieces;
    for (const auto& piece : level.pieces)
        pieces.push_back(piece.get());
    if (bake == NavBake::OnFirstUse)
    {
        // Nothing has been baked yet, so this branch cannot report a failure on the entry.
        config.NavMeshData = LevelNavMeshOnFirstUse(pieces);
        return;
    }
    const auto baked = BakeLevelNavMesh(pieces);
    // A failed bake leaves NavMeshData as it was and becomes an error on the entry's "pieces"
    // field.
    if (baked)
        config.NavMeshData = baked.Value();
    else
        entry.FieldError(
            "pieces", fmt::format("the ground of these pieces bakes no navigation data: {}", baked.Error()));
}
} // namespace

SlashLevelList LoadSlashLevelList(const std::filesystem::path& slashDir, const CatalogueFacts& catalogue,
                                  std::vector<std::string>& errors, NavBake bake)
{
    PieceLevelRules<SlashPiece> rules;
    rules.levelsFile = SLASH_LEVELS_FILE;
    rules.piecesFolder = SLASH_PIECES_FOLDER;
    rules.maxPieces = MAX_PIECES_PER_LEVEL;
    rules.maxLevels = MAX_LEVELS;
    rules.finishName = fmt::format("\"{}\"", CatalogueKeys::FINISH_LINE);
    // Captures `catalogue` by reference, so this callback must not be run after the facts are
    // gone.
    rules.loadPiece = [&catalogue](const std::filesystem::path& file, std::vector<std::string>& pieceErrors)
    { return LoadSlashPiece(file, catalogue, pieceErrors); };
    rules.placesFinish = PlacesFinishLine;
    rules.makeTemplate = MakePieceTemplate;
    rules.completeConfig =
        [bake](engine::AssetReader& entry, const SlashLevel& level, Tarvix::Tech::HCLevelConfig& config)
    { AddNavMesh(entry, level, config, bake); };
    return LoadPieceLevelList(slashDir, rules, errors);
}

SlashLevelList LoadSlashLevelList(const std::filesystem::path& slashDir,
                                  const Tarvix::Tech::GameConfig& catalogue, std::vector<std::string>& errors,
                                  NavBake bake)
{
    // Derives the facts once and passes them on, so both overloads load by the same rules.
    return LoadSlashLevelList(slashDir, CatalogueFacts::Of(catalogue), errors, bake);
}

std::filesystem::path ShippedSlashDir()
{
    return engine::AssetDirectory() / "slash";
}

} // namespace game
