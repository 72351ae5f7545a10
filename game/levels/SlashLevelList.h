#pragma once
// The slash-action level list (game/assets/slash/SlashLevels.json) with the pieces it names
// (game/assets/slash/pieces/<Name>.json):
//
//     {
//       "levelsToLoopFrom": 3,
//       "levels": [
//         {"name": "Level 1", "pieces": ["Start", "Arena_Pair", "Finish_Plain"]}
//       ]
//     }
//
// Every piece file of the folder is read and checked, used or not. The list holds 1 to MAX_LEVELS
// levels; a level names 1 to MAX_PIECES_PER_LEVEL pieces; its last piece, and only that one, places the
// "FinishLine". Each level's ground is baked into navigation data, at load or when the level first needs
// it (see NavBake). Every problem is one line naming file, field and value; a list with any problem is
// not to be played.
#include "flow/HCLevelConfig.h"
#include "game/templates/SlashPiece.h"

#include <filesystem>
#include <map>
#include <memory>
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

struct SlashLevel
{
    std::string name;
    std::vector<std::shared_ptr<const SlashPiece>> pieces;
    std::shared_ptr<Tarvix::Tech::HCLevelConfig> config; // builds the pieces in order
};

struct SlashLevelList
{
    std::vector<SlashLevel> levels;
    int levelsToLoopFrom = 1;
    std::map<std::string, std::shared_ptr<const SlashPiece>> pieces; // every piece of the folder, by name

    // The level configurations in list order, for the controller.
    std::vector<std::shared_ptr<Tarvix::Tech::HCLevelConfig>> Configs() const;
};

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
