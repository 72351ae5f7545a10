#pragma once
// A mode's level list joined from piece files, read the same way for every mode that builds its levels
// from pieces:
//
//     {
//       "levelsToLoopFrom": 3,
//       "levels": [
//         {"name": "Level 1", "pieces": ["Start", "Arena_Pair", "Finish"]}
//       ]
//     }
//
// Every piece file of the pieces folder is read and checked, used or not. The list holds 1 to
// `maxLevels` levels; a level names 1 to `maxPieces` pieces, and its last piece, and only that one,
// places the finish. Each level becomes a hyper-casual level configuration that builds its pieces in
// order. Every problem is one line naming file, field and value; a list with any problem is not to
// be played. What differs between modes (how a piece is read and built, what marks the finish) comes
// in through PieceLevelRules.
#include "engine/core/DataAsset.h"
#include "flow/HCLevelConfig.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game
{

template <typename Piece>
struct PieceLevel
{
    std::string name;
    std::vector<std::shared_ptr<const Piece>> pieces;
    std::shared_ptr<Tarvix::Tech::HCLevelConfig> config; // builds the pieces in order
};

template <typename Piece>
struct PieceLevelList
{
    std::vector<PieceLevel<Piece>> levels;
    int levelsToLoopFrom = 1;
    std::map<std::string, std::shared_ptr<const Piece>> pieces; // every piece of the folder, by name

    // The level configurations in list order, for the controller.
    std::vector<std::shared_ptr<Tarvix::Tech::HCLevelConfig>> Configs() const
    {
        std::vector<std::shared_ptr<Tarvix::Tech::HCLevelConfig>> configs;
        for (const PieceLevel<Piece>& level : levels)
            configs.push_back(level.config);
        return configs;
    }
};

template <typename Piece>
struct PieceLevelRules
{
    const char* levelsFile = "";
    const char* piecesFolder = "";
    int maxPieces = 0;
    int maxLevels = 0;
    std::string finishName; // what messages call the thing only the last piece places
    std::function<std::shared_ptr<Piece>(const std::filesystem::path&, std::vector<std::string>&)> loadPiece;
    std::function<bool(const Piece&)> placesFinish;
    std::function<Tarvix::Tech::ObjectTemplate(std::shared_ptr<const Piece>)> makeTemplate;
    // Runs on a level whose pieces all resolved, before they are built; it may report on `entry`.
    std::function<void(engine::AssetReader& entry, const PieceLevel<Piece>&, Tarvix::Tech::HCLevelConfig&)>
        completeConfig;
};

namespace piece_level_list
{
// The folder's piece files, sorted so reports come in a stable order.
std::vector<std::filesystem::path> PieceFiles(const std::filesystem::path& dir);
// Reads one level's "pieces" names through `resolve`; false when the field is missing or not an array.
bool ReadPieceNames(engine::AssetReader& entry, const char* piecesFolder, int& count, bool& resolved,
                    const std::function<bool(const std::string&)>& resolve);
void ReportCount(engine::AssetReader& entry, int count, int maxPieces);
void ReportFinish(engine::AssetReader& entry, std::size_t index, bool last, bool finish,
                  const std::string& pieceName, const std::string& finishName);
// Reads the list file's root, handing each of the first `maxLevels` entries of "levels" to `readLevel`.
void ReadLevelsFile(const std::filesystem::path& file, int maxLevels, std::vector<std::string>& errors,
                    int& levelsToLoopFrom, const std::function<void(engine::AssetReader&)>& readLevel);
} // namespace piece_level_list

template <typename Piece>
void ReadPieceLevel(engine::AssetReader& entry, const PieceLevelRules<Piece>& rules,
                    PieceLevelList<Piece>& list, const std::vector<std::string>& badPieces)
{
    PieceLevel<Piece> level;
    entry.Required("name", level.name);
    int count = 0;
    bool resolved = true;
    const bool listed = piece_level_list::ReadPieceNames(
        entry, rules.piecesFolder, count, resolved,
        [&](const std::string& name)
        {
            auto it = list.pieces.find(name);
            if (it == list.pieces.end())
                return false;
            if (std::find(badPieces.begin(), badPieces.end(), name) != badPieces.end())
                resolved = false; // reported with the piece already
            level.pieces.push_back(it->second);
            return true;
        });
    entry.RejectUnknownFields();
    if (listed && (count < 1 || count > rules.maxPieces))
        piece_level_list::ReportCount(entry, count, rules.maxPieces);
    else if (listed && resolved)
    {
        for (std::size_t i = 0; i < level.pieces.size(); ++i)
            piece_level_list::ReportFinish(entry, i, i + 1 == level.pieces.size(),
                                           rules.placesFinish(*level.pieces[i]), level.pieces[i]->name,
                                           rules.finishName);
        auto config = std::make_shared<Tarvix::Tech::HCLevelConfig>();
        config->m_Name = level.name;
        if (rules.completeConfig)
            rules.completeConfig(entry, level, *config);
        for (const auto& piece : level.pieces)
        {
            Tarvix::Tech::HCLevelConfig::Configuration configuration;
            configuration.LevelObject = rules.makeTemplate(piece);
            config->LevelObjectConfigurations.push_back(std::move(configuration));
        }
        level.config = std::move(config);
    }
    list.levels.push_back(std::move(level));
}

// `dir` holds `rules.levelsFile` and the `rules.piecesFolder`.
template <typename Piece>
PieceLevelList<Piece> LoadPieceLevelList(const std::filesystem::path& dir,
                                         const PieceLevelRules<Piece>& rules,
                                         std::vector<std::string>& errors)
{
    PieceLevelList<Piece> list;
    std::vector<std::string> badPieces;
    for (const std::filesystem::path& file : piece_level_list::PieceFiles(dir / rules.piecesFolder))
    {
        const std::size_t before = errors.size();
        std::shared_ptr<Piece> piece = rules.loadPiece(file, errors);
        if (errors.size() != before)
            badPieces.push_back(file.stem().string()); // levels naming it add nothing
        if (piece)
            list.pieces[piece->name] = std::move(piece);
    }
    piece_level_list::ReadLevelsFile(dir / rules.levelsFile, rules.maxLevels, errors, list.levelsToLoopFrom,
                                     [&](engine::AssetReader& entry)
                                     { ReadPieceLevel(entry, rules, list, badPieces); });
    return list;
}

} // namespace game
