#include "game/levels/SlashLevelList.h"

#include "engine/core/AssetDir.h"
#include "engine/core/DataAsset.h"
#include "game/levels/CatalogueFacts.h"
#include "game/levels/LevelNavMesh.h"
#include "game/levels/PieceAsset.h"
#include "game/templates/CatalogueKeys.h"
#include "game/templates/PieceTemplate.h"

#include <fmt/format.h>

#include <algorithm>

namespace game
{
namespace
{
std::vector<std::filesystem::path> PieceFiles(const std::filesystem::path& dir)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end()); // stable reports
    return files;
}

std::map<std::string, std::shared_ptr<const SlashPiece>> LoadPieces(const std::filesystem::path& dir,
                                                                    const CatalogueFacts& catalogue,
                                                                    std::vector<std::string>& errors,
                                                                    std::vector<std::string>& badPieces)
{
    std::map<std::string, std::shared_ptr<const SlashPiece>> pieces;
    for (const std::filesystem::path& file : PieceFiles(dir))
    {
        const std::size_t before = errors.size();
        std::shared_ptr<SlashPiece> piece = LoadSlashPiece(file, catalogue, errors);
        if (errors.size() != before)
            badPieces.push_back(file.stem().string()); // reported already; levels naming it add nothing
        if (piece)
            pieces[piece->name] = std::move(piece);
    }
    return pieces;
}

void ReadLevel(engine::AssetReader& entry, SlashLevelList& list, const std::vector<std::string>& badPieces,
               NavBake bake)
{
    SlashLevel level;
    entry.Required("name", level.name);
    int count = 0;
    bool resolved = true;
    const bool listed =
        entry.Array("pieces",
                    [&](engine::AssetReader& element)
                    {
                        ++count;
                        std::string name;
                        if (!element.Value(name))
                        {
                            resolved = false;
                            return;
                        }
                        auto it = list.pieces.find(name);
                        if (it == list.pieces.end())
                        {
                            resolved = false;
                            element.Error(fmt::format("unknown piece \"{}\": there is no {}/{}.json", name,
                                                      SLASH_PIECES_FOLDER, name));
                            return;
                        }
                        if (std::find(badPieces.begin(), badPieces.end(), name) != badPieces.end())
                            resolved = false;
                        level.pieces.push_back(it->second);
                    });
    entry.RejectUnknownFields();
    if (listed && (count < 1 || count > MAX_PIECES_PER_LEVEL))
        entry.FieldError("pieces",
                         fmt::format("a level needs 1 to {} pieces, got {}", MAX_PIECES_PER_LEVEL, count));
    else if (listed && resolved)
    {
        for (std::size_t i = 0; i < level.pieces.size(); ++i)
        {
            const bool last = i + 1 == level.pieces.size();
            const bool finish = PlacesFinishLine(*level.pieces[i]);
            const std::string field = fmt::format("pieces[{}]", i);
            if (last && !finish)
                entry.FieldError(field,
                                 fmt::format("the last piece \"{}\" places no \"{}\": the level could never "
                                             "be won",
                                             level.pieces[i]->name, CatalogueKeys::FINISH_LINE));
            else if (!last && finish)
                entry.FieldError(field,
                                 fmt::format("\"{}\" places a \"{}\" but is not the last piece: the level "
                                             "would end there",
                                             level.pieces[i]->name, CatalogueKeys::FINISH_LINE));
        }
        std::vector<const SlashPiece*> pieces;
        for (const auto& piece : level.pieces)
            pieces.push_back(piece.get());
        auto config = std::make_shared<Tarvix::Tech::HCLevelConfig>();
        config->m_Name = level.name;
        if (bake == NavBake::AtLoad)
        {
            const auto baked = BakeLevelNavMesh(pieces);
            if (baked)
                config->NavMeshData = baked.Value();
            else
                entry.FieldError(
                    "pieces",
                    fmt::format("the ground of these pieces bakes no navigation data: {}", baked.Error()));
        }
        else
            config->NavMeshData = LevelNavMeshOnFirstUse(pieces);
        for (const auto& piece : level.pieces)
        {
            Tarvix::Tech::HCLevelConfig::Configuration configuration;
            configuration.LevelObject = MakePieceTemplate(piece);
            config->LevelObjectConfigurations.push_back(std::move(configuration));
        }
        level.config = std::move(config);
    }
    list.levels.push_back(std::move(level));
}
} // namespace

std::vector<std::shared_ptr<Tarvix::Tech::HCLevelConfig>> SlashLevelList::Configs() const
{
    std::vector<std::shared_ptr<Tarvix::Tech::HCLevelConfig>> configs;
    for (const SlashLevel& level : levels)
        configs.push_back(level.config);
    return configs;
}

SlashLevelList LoadSlashLevelList(const std::filesystem::path& slashDir, const CatalogueFacts& catalogue,
                                  std::vector<std::string>& errors, NavBake bake)
{
    SlashLevelList list;
    std::vector<std::string> badPieces;
    list.pieces = LoadPieces(slashDir / SLASH_PIECES_FOLDER, catalogue, errors, badPieces);

    const engine::AssetFile file = engine::LoadAssetFile(slashDir / SLASH_LEVELS_FILE);
    engine::AssetReader root(file, errors);
    root.Required("levelsToLoopFrom", list.levelsToLoopFrom);
    int listed = 0;
    root.Array("levels",
               [&](engine::AssetReader& entry)
               {
                   if (++listed <= MAX_LEVELS) // past the limit, baking each level would only cost time
                       ReadLevel(entry, list, badPieces, bake);
               });
    root.RejectUnknownFields();
    const int count = static_cast<int>(list.levels.size());
    if (listed > MAX_LEVELS)
        root.FieldError("levels",
                        fmt::format("has {} levels; the list takes at most {}", listed, MAX_LEVELS));
    else if (file.Ok() && count == 0)
        root.FieldError("levels", "the level list is empty: a scene with no level cannot be played");
    else if (file.Ok() && (list.levelsToLoopFrom < 1 || list.levelsToLoopFrom > count))
        root.FieldError("levelsToLoopFrom", fmt::format("must be between 1 and the level count {}, got {}",
                                                        count, list.levelsToLoopFrom));
    return list;
}

SlashLevelList LoadSlashLevelList(const std::filesystem::path& slashDir,
                                  const Tarvix::Tech::GameConfig& catalogue, std::vector<std::string>& errors,
                                  NavBake bake)
{
    return LoadSlashLevelList(slashDir, CatalogueFacts::Of(catalogue), errors, bake);
}

std::filesystem::path ShippedSlashDir()
{
    return engine::AssetDirectory() / "slash";
}

} // namespace game
