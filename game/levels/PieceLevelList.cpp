/*
 * Holds the parts of level list loading that do not depend on the piece type, so the templates in
 * the header can share them. PieceFiles supplies the files to load; ReadLevelsFile then walks the
 * list and calls back for each level, and that callback uses ReadPieceNames and the two report
 * functions. Problems go to the reader, while counts and flags return through reference
 * parameters.
 */
#include "game/levels/PieceLevelList.h"

#include <fmt/format.h>

#include <algorithm>

namespace game::piece_level_list
{

std::vector<std::filesystem::path> PieceFiles(const std::filesystem::path& dir)
{
    std::vector<std::filesystem::path> files;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// `count` and `resolved` are only raised and cleared here, so the caller starts them at 0 and
// true. `resolve` returns false just for a name it does not know.
bool ReadPieceNames(engine::AssetReader& entry, const char* piecesFolder, int& count, bool& resolved,
                    const std::function<bool(const std::string&)>& resolve)
{
    return entry.Array("pieces",
                       [&](engine::AssetReader& element)
                       {
                           // Counts entries that are not valid names too, so the limit applies to
                           // the list as written.
                           ++count;
                           std::string name;
                           if (!element.Value(name))
                           {
                               resolved = false;
                               return;
                           }
                           if (!resolve(name))
                           {
                               resolved = false;
                               element.Error(fmt::format("unknown piece \"{}\": there is no {}/{}.json", name,
                                                         piecesFolder, name));
                           }
                       });
}

void ReportCount(engine::AssetReader& entry, int count, int maxPieces)
{
    entry.FieldError("pieces", fmt::format("a level needs 1 to {} pieces, got {}", maxPieces, count));
}

// Silent in the two good cases. With three pieces, index 2 must place the finish and indices 0 and
// 1 must not.
void ReportFinish(engine::AssetReader& entry, std::size_t index, bool last, bool finish,
                  const std::string& pieceName, const std::string& finishName)
{
    const std::string field = fmt::format("pieces[{}]", index);
    if (last && !finish)
        entry.FieldError(field,
                         fmt::format("the last piece \"{}\" places no {}: the level could never be won",
                                     pieceName, finishName));
    else if (!last && finish)
        entry.FieldError(
            field, fmt::format("\"{}\" places a {} but is not the last piece: the level would end there",
                               pieceName, finishName));
}

void ReadLevelsFile(const std::filesystem::path& path, int maxLevels, std::vector<std::string>& errors,
                    int& levelsToLoopFrom, const std::function<void(engine::AssetReader&)>& readLevel)
{
    const engine::AssetFile file = engine::LoadAssetFile(path);
    engine::AssetReader root(file, errors);
    root.Required("levelsToLoopFrom", levelsToLoopFrom);
    int listed = 0;
    root.Array("levels",
               [&](engine::AssetReader& entry)
               {
                   // Counting goes on past the limit so that the message can give the real total.
                   if (++listed <= maxLevels) // past the limit, building each level would only cost time
                       readLevel(entry);
               });
    root.RejectUnknownFields();
    // At most one of these is reported. The empty list comes before the range check, which no
    // value could pass with 0 levels; with 5 levels, 1 to 5 are accepted.
    if (listed > maxLevels)
        root.FieldError("levels", fmt::format("has {} levels; the list takes at most {}", listed, maxLevels));
    else if (file.Ok() && listed == 0)
        root.FieldError("levels", "the level list is empty: a scene with no level cannot be played");
    else if (file.Ok() && (levelsToLoopFrom < 1 || levelsToLoopFrom > listed))
        root.FieldError("levelsToLoopFrom", fmt::format("must be between 1 and the level count {}, got {}",
                                                        listed, levelsToLoopFrom));
}

} // namespace game::piece_level_list
