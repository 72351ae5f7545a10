/*
 * Reads the level list, then each level file it names, and gathers problems as text so that one
 * bad field does not hide the others. LoadDrawingLevels drives the work: ReadLevel fills one
 * level, with ReadPair and ReadBoxes for its fields. All readers write to the list's one error
 * vector, which decides Ok for the whole load. A level that was read with problems stays in the
 * list, marked as not clean.
 */
#include "game/drawing/DrawingLevel.h"

#include "engine/core/AssetDir.h"
#include "engine/core/DataAsset.h"
#include "game/drawing/DrawingRules.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr int MAX_LEVELS = 200;
constexpr int MAX_BOXES = 32;

// An [x, y] pair; anything else is reported at the field. True when `out` was set.
bool ReadPair(engine::AssetReader& reader, std::string_view name, glm::vec2& out)
{
    std::vector<float> values;
    bool numbers = true;
    if (!reader.Array(name,
                      [&](engine::AssetReader& element)
                      {
                          float v = 0.0f;
                          // The read stands left of && so that it runs for each element, even
                          // after an earlier one has failed.
                          numbers = element.Value(v) && numbers;
                          values.push_back(v);
                      }))
        return false;
    // A failed element is pushed too, so [1, "a"] would pass the count of 2 below; it is turned
    // away here.
    if (!numbers)
        return false;
    if (values.size() != 2)
    {
        reader.FieldError(name, fmt::format("has {} numbers; an [x, y] pair has 2", values.size()));
        return false;
    }
    // Written only once both numbers are good; on each earlier return the caller keeps its
    // default.
    out = {values[0], values[1]};
    return true;
}

// Points on the edge count as inside; a NaN coordinate counts as outside, since comparisons with
// it are false.
bool InsideArea(const glm::vec2& p)
{
    return p.x >= DrawingRules::AREA_MIN.x && p.x <= DrawingRules::AREA_MAX.x &&
           p.y >= DrawingRules::AREA_MIN.y && p.y <= DrawingRules::AREA_MAX.y;
}

void CheckInside(engine::AssetReader& reader, std::string_view name, const glm::vec2& p)
{
    if (!InsideArea(p))
        reader.FieldError(name, fmt::format("[{}, {}] is outside the playing area [{}, {}] to [{}, {}]", p.x,
                                            p.y, DrawingRules::AREA_MIN.x, DrawingRules::AREA_MIN.y,
                                            DrawingRules::AREA_MAX.x, DrawingRules::AREA_MAX.y));
}

void ReadBoxes(engine::AssetReader& root, std::string_view name, std::vector<DrawingBox>& out)
{
    root.OptionalArray(name,
                       [&](engine::AssetReader& entry)
                       {
                           DrawingBox box;
                           if (ReadPair(entry, "center", box.center))
                               CheckInside(entry, "center", box.center);
                           // The size test is negated so that a NaN side is reported as well as
                           // one of 0 or less.
                           if (ReadPair(entry, "size", box.size) && !(box.size.x > 0.0f && box.size.y > 0.0f))
                               entry.FieldError("size", fmt::format("[{}, {}] has a side that is not above 0",
                                                                    box.size.x, box.size.y));
                           entry.RejectUnknownFields();
                           // Added even after an error, so the count below covers each entry in
                           // the file.
                           out.push_back(box);
                       });
    // 32 boxes pass and 33 are reported; the surplus is not cut off.
    if (out.size() > static_cast<std::size_t>(MAX_BOXES))
        root.FieldError(name, fmt::format("has {} boxes; a level takes at most {}", out.size(), MAX_BOXES));
}

void ReadLevel(const std::filesystem::path& path, DrawingLevel& level, std::vector<std::string>& errors)
{
    // The vector may already hold problems from the list or earlier levels, so only growth counts:
    // 3 before and 3 after means this level is clean.
    const std::size_t before = errors.size();
    const engine::AssetFile file = engine::LoadAssetFile(path);
    engine::AssetReader root(file, errors);
    if (ReadPair(root, "ball", level.ball))
        CheckInside(root, "ball", level.ball);
    if (ReadPair(root, "goal", level.goal))
        CheckInside(root, "goal", level.goal);
    ReadBoxes(root, "blockers", level.blockers);
    ReadBoxes(root, "platforms", level.platforms);
    root.RejectUnknownFields();
    level.clean = errors.size() == before;
}
} // namespace

bool DrawingBox::Contains(const glm::vec2& point, float margin) const
{
    // A size of [2, 1] with a margin of 0.5 gives half extents of 1.5 and 1. The grown box keeps
    // square corners, so near a corner it reaches farther than the margin.
    const glm::vec2 half = size * 0.5f + glm::vec2(margin);
    return std::abs(point.x - center.x) <= half.x && std::abs(point.y - center.y) <= half.y;
}

DrawingLevelList LoadDrawingLevels(const std::filesystem::path& drawingDir)
{
    DrawingLevelList list;
    const engine::AssetFile file = engine::LoadAssetFile(drawingDir / DRAWING_LEVELS_FILE);
    engine::AssetReader root(file, list.errors);
    root.Required("levelsToLoopFrom", list.levelsToLoopFrom);
    std::vector<std::string> names;
    root.Array("levels",
               [&](engine::AssetReader& entry)
               {
                   std::string name;
                   if (entry.Value(name))
                       names.push_back(name);
               });
    root.RejectUnknownFields();
    // Checked before a single level file is opened; the early return leaves the levels empty and
    // the error in place.
    if (names.size() > static_cast<std::size_t>(MAX_LEVELS))
    {
        root.FieldError("levels",
                        fmt::format("has {} levels; the list takes at most {}", names.size(), MAX_LEVELS));
        return list;
    }
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        const std::filesystem::path path = drawingDir / DRAWING_LEVELS_FOLDER / (names[i] + ".json");
        // A missing file is reported at its list entry and skipped, so the levels can be fewer
        // than the names and their indices can shift.
        if (!std::filesystem::is_regular_file(path))
        {
            root.FieldError(fmt::format("levels[{}]", i),
                            fmt::format("unknown level \"{}\": there is no {}/{}.json", names[i],
                                        DRAWING_LEVELS_FOLDER, names[i]));
            continue;
        }
        // The reference holds only until the next emplace_back may move the vector, so it is not
        // kept past this turn of the loop.
        DrawingLevel& level = list.levels.emplace_back();
        level.name = names[i];
        level.file = names[i] + ".json";
        ReadLevel(path, level, list.errors);
    }
    // Counts the levels whose files exist, not the names: with 5 names and one file missing, a
    // loop start of 5 is reported as well, because the count is 4. The loop start is 1-based.
    const int count = static_cast<int>(list.levels.size());
    if (file.Ok() && names.empty())
        root.FieldError("levels", "the level list is empty: a scene with no level cannot be played");
    else if (file.Ok() && (list.levelsToLoopFrom < 1 || list.levelsToLoopFrom > count))
        root.FieldError("levelsToLoopFrom", fmt::format("must be between 1 and the level count {}, got {}",
                                                        count, list.levelsToLoopFrom));
    return list;
}

std::filesystem::path ShippedDrawingDir()
{
    return engine::AssetDirectory() / "drawing";
}

} // namespace game
