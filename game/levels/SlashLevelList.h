#pragma once
// The slash-action level list (game/assets/slash/SlashLevels.json, read as PieceLevelList.h says) with
// the pieces it names (game/assets/slash/pieces/<Name>.json, PieceAsset.h). The finish is the piece that
// places the "FinishLine". Each level's ground is baked into navigation data, at load or when the level
// first needs it (see NavBake).
#include "game/levels/PieceLevelList.h"
#include "game/templates/SlashPiece.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Tarvix::Tech
{
class GameConfig;
}

namespace game
{

class CatalogueFacts;

inline constexpr const char* SLASH_LEVELS_FILE = "SlashLevels.json";
inline constexpr const char* SLASH_PIECES_FOLDER = "pieces";
inline constexpr int MAX_PIECES_PER_LEVEL = 16;
inline constexpr int MAX_LEVELS = 1000; // each level bakes its navigation data at start

using SlashLevel = PieceLevel<SlashPiece>;
using SlashLevelList = PieceLevelList<SlashPiece>;

// When the levels' navigation data is baked: at load, so a level whose ground bakes nothing is
// reported with every other problem, or when a level first needs it, so a start that reads every
// level but plays one bakes one (a ground that bakes nothing is then logged when it is installed).
enum class NavBake
{
    AtLoad,
    OnFirstUse,
};

// `slashDir` holds SLASH_LEVELS_FILE and the SLASH_PIECES_FOLDER.
SlashLevelList LoadSlashLevelList(const std::filesystem::path& slashDir, const CatalogueFacts& catalogue,
                                  std::vector<std::string>& errors, NavBake bake = NavBake::AtLoad);
SlashLevelList LoadSlashLevelList(const std::filesystem::path& slashDir,
                                  const Tarvix::Tech::GameConfig& catalogue, std::vector<std::string>& errors,
                                  NavBake bake = NavBake::AtLoad);

// The shipped slash folder (slash/ in the asset folder chosen at run time).
std::filesystem::path ShippedSlashDir();

} // namespace game
