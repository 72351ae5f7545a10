#include "game/runner/RunnerLevelList.h"

#include "engine/core/AssetDir.h"
#include "engine/core/DataAsset.h"
#include "game/runner/RunnerPieceAsset.h"
#include "game/runner/RunnerTemplates.h"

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

void CheckFinish(engine::AssetReader& entry, const RunnerLevel& level)
{
    for (std::size_t i = 0; i < level.pieces.size(); ++i)
    {
        const bool last = i + 1 == level.pieces.size();
        const bool finish = level.pieces[i]->finish.has_value();
        const std::string field = fmt::format("pieces[{}]", i);
        if (last && !finish)
            entry.FieldError(
                field, fmt::format("the last piece \"{}\" places no finish: the level could never be won",
                                   level.pieces[i]->name));
        else if (!last && finish)
            entry.FieldError(
                field, fmt::format("\"{}\" places a finish but is not the last piece: the level would end "
                                   "there",
                                   level.pieces[i]->name));
    }
}

void ReadLevel(engine::AssetReader& entry, RunnerLevelList& list, const std::vector<std::string>& badPieces)
{
    RunnerLevel level;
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
                                                      RUNNER_PIECES_FOLDER, name));
                            return;
                        }
                        if (std::find(badPieces.begin(), badPieces.end(), name) != badPieces.end())
                            resolved = false;
                        level.pieces.push_back(it->second);
                    });
    entry.RejectUnknownFields();
    if (listed && (count < 1 || count > MAX_RUNNER_PIECES))
        entry.FieldError("pieces",
                         fmt::format("a level needs 1 to {} pieces, got {}", MAX_RUNNER_PIECES, count));
    else if (listed && resolved)
    {
        CheckFinish(entry, level);
        auto config = std::make_shared<Tarvix::Tech::HCLevelConfig>();
        config->m_Name = level.name;
        for (const auto& piece : level.pieces)
        {
            Tarvix::Tech::HCLevelConfig::Configuration configuration;
            configuration.LevelObject = MakeRunnerPieceTemplate(piece);
            config->LevelObjectConfigurations.push_back(std::move(configuration));
        }
        level.config = std::move(config);
    }
    list.levels.push_back(std::move(level));
}
} // namespace

std::vector<std::shared_ptr<Tarvix::Tech::HCLevelConfig>> RunnerLevelList::Configs() const
{
    std::vector<std::shared_ptr<Tarvix::Tech::HCLevelConfig>> configs;
    for (const RunnerLevel& level : levels)
        configs.push_back(level.config);
    return configs;
}

RunnerLevelList LoadRunnerLevelList(const std::filesystem::path& runnerDir, std::vector<std::string>& errors)
{
    RunnerLevelList list;
    std::vector<std::string> badPieces;
    for (const std::filesystem::path& file : PieceFiles(runnerDir / RUNNER_PIECES_FOLDER))
    {
        const std::size_t before = errors.size();
        std::shared_ptr<RunnerPiece> piece = LoadRunnerPiece(file, errors);
        if (errors.size() != before)
            badPieces.push_back(file.stem().string()); // reported already; levels naming it add nothing
        if (piece)
            list.pieces[piece->name] = std::move(piece);
    }

    const engine::AssetFile file = engine::LoadAssetFile(runnerDir / RUNNER_LEVELS_FILE);
    engine::AssetReader root(file, errors);
    root.Required("levelsToLoopFrom", list.levelsToLoopFrom);
    int listed = 0;
    root.Array("levels",
               [&](engine::AssetReader& entry)
               {
                   if (++listed <= MAX_RUNNER_LEVELS)
                       ReadLevel(entry, list, badPieces);
               });
    root.RejectUnknownFields();
    const int count = static_cast<int>(list.levels.size());
    if (listed > MAX_RUNNER_LEVELS)
        root.FieldError("levels",
                        fmt::format("has {} levels; the list takes at most {}", listed, MAX_RUNNER_LEVELS));
    else if (file.Ok() && count == 0)
        root.FieldError("levels", "the level list is empty: a scene with no level cannot be played");
    else if (file.Ok() && (list.levelsToLoopFrom < 1 || list.levelsToLoopFrom > count))
        root.FieldError("levelsToLoopFrom", fmt::format("must be between 1 and the level count {}, got {}",
                                                        count, list.levelsToLoopFrom));
    return list;
}

std::filesystem::path ShippedRunnerDir()
{
    return engine::AssetDirectory() / "runner";
}

} // namespace game
