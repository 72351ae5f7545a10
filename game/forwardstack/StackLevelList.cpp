/*
 * Reads the level list and the level files it names into plain structs, checking each value as it
 * is read. Failures are collected in the caller's problem list instead of stopping the load, so
 * one pass can report several mistakes and a returned level may still hold bad values. The loaders
 * share no state; a level's length and half width are read first because the position checks for
 * nodes and obstacles measure against them.
 */
#include "game/forwardstack/StackLevelList.h"

#include "engine/core/DataAsset.h"
#include "game/validate/Validate.h"

#include <fmt/format.h>

#include <cmath>

namespace game
{
namespace
{
constexpr float MIN_LENGTH = 20.0f;
constexpr float MAX_LENGTH = 2000.0f;
// Knocked-off nodes land at whole x from -3 to 2: the track must hold them.
constexpr float MIN_HALF_WIDTH = 3.5f;
constexpr float MAX_HALF_WIDTH = 20.0f;
constexpr int MAX_NODE_ROW = 50;

// Returns true with `kind` untouched when the field is absent, and false when it is present but
// unreadable or names no kind. On failure the caller's obstacle therefore keeps its default,
// Block.
bool ReadKind(engine::AssetReader& entry, StackObstacleKind& kind)
{
    std::string name = "block";
    if (!entry.Optional("kind", name))
        return !entry.Has("kind");
    // Matching goes through the same name function that other code uses, so a new kind needs an
    // entry there as well as in this list.
    for (StackObstacleKind k : {StackObstacleKind::Block, StackObstacleKind::Saw})
        if (name == StackObstacleKindName(k))
        {
            kind = k;
            return true;
        }
    entry.FieldError("kind", fmt::format("\"{}\" is no obstacle kind; the kinds are \"block\" (knocks nodes "
                                         "off) and \"saw\" (destroys them)",
                                         name));
    return false;
}

// Between the start and the finish of the level spline.
void CheckAlong(engine::AssetReader& entry, const StackLevel& level, float at)
{
    // The range test is negated as a whole so that a NaN, which fails both comparisons, is
    // reported too.
    if (!(at >= 0.0f && at <= level.length))
        entry.FieldError("at",
                         fmt::format("{} is off the level spline, which runs from 0 to the finish at {}", at,
                                     level.length));
}

// The whole thing (`halfSize` either side of `x`) between the track's edges.
void CheckBeside(engine::AssetReader& entry, const StackLevel& level, float x, float halfSize)
{
    // The small tolerance lets something that exactly touches the edge pass despite float
    // rounding. With a half width of 4, a node at x = 3.5 with half size 0.5 fits, while one at x
    // = 3.6 is reported.
    if (!(std::abs(x) + halfSize <= level.halfWidth + 1e-4f))
        entry.FieldError("x",
                         fmt::format("{} puts it off the track beside the level spline: |x| + {} must stay "
                                     "within the half width {}",
                                     x, halfSize, level.halfWidth));
}

// One entry may stand for a whole row: it is expanded here into single nodes, so the level keeps
// no trace of rows. A bad count or spacing drops the entry, while a bad position is reported but
// the nodes are still added.
void ReadNodes(engine::AssetReader& root, StackLevel& level)
{
    root.Array("nodes",
               [&](engine::AssetReader& entry)
               {
                   StackLevelNode node;
                   entry.Required("at", node.at);
                   entry.Required("x", node.x);
                   // A row of nodes one after another along the spline.
                   int count = 1;
                   float spacing = 3.0f;
                   entry.Optional("count", count);
                   entry.Optional("spacing", spacing);
                   entry.RejectUnknownFields();
                   // Checked before the loop below, so a mistyped count can't flood the level with
                   // nodes.
                   if (count < 1 || count > MAX_NODE_ROW)
                   {
                       entry.FieldError("count",
                                        fmt::format("{} is not between 1 and {}", count, MAX_NODE_ROW));
                       return;
                   }
                   if (!(spacing > 0.5f))
                   {
                       entry.FieldError("spacing", fmt::format("{} is too close: above 0.5 needed", spacing));
                       return;
                   }
                   // The row's first node and its last one: the rest stand between them.
                   CheckAlong(entry, level, node.at);
                   // A row at 10 with 5 nodes spaced 3 apart ends at 10 + 3 * 4 = 22. A negative
                   // start was reported just above, so the end is not checked as well.
                   if (count > 1 && node.at >= 0.0f)
                       CheckAlong(entry, level, node.at + spacing * static_cast<float>(count - 1));
                   CheckBeside(entry, level, node.x, 0.5f);
                   for (int i = 0; i < count; ++i)
                       level.nodes.push_back({node.at + spacing * static_cast<float>(i), node.x});
               });
}

void ReadObstacles(engine::AssetReader& root, StackLevel& level)
{
    root.Array("obstacles",
               [&](engine::AssetReader& entry)
               {
                   StackLevelObstacle obstacle;
                   entry.Required("at", obstacle.at);
                   entry.Required("x", obstacle.x);
                   entry.Optional("width", obstacle.width);
                   // The result can be ignored: a bad kind has already added its problem, and the
                   // remaining fields are still worth checking.
                   ReadKind(entry, obstacle.kind);
                   entry.RejectUnknownFields();
                   if (!(obstacle.width > 0.2f))
                   {
                       entry.FieldError("width",
                                        fmt::format("{} is too thin: above 0.2 needed", obstacle.width));
                       return;
                   }
                   CheckAlong(entry, level, obstacle.at);
                   // The full width has to fit, not just the centre: with a half width of 4, a 2
                   // wide obstacle may stand at x = 3 but not at x = 3.5.
                   CheckBeside(entry, level, obstacle.x, obstacle.width * 0.5f);
                   level.obstacles.push_back(obstacle);
               });
    // Without an obstacle nothing can take the chain: the level could never be lost.
    if (level.obstacles.empty() && root.Has("obstacles"))
        root.FieldError("obstacles", "is empty: a level needs at least one obstacle, or it cannot be lost");
}
} // namespace

const char* StackObstacleKindName(StackObstacleKind kind)
{
    switch (kind)
    {
    case StackObstacleKind::Block:
        return "block";
    case StackObstacleKind::Saw:
        return "saw";
    }
    return "";
}

// The level takes its name from the file name without extension, not from a field inside the file.
// Unknown fields are rejected last, after every known field has been asked for.
StackLevel LoadStackLevel(const std::filesystem::path& file, std::vector<std::string>& problems)
{
    StackLevel level;
    level.name = file.stem().string();
    engine::AssetFile asset = engine::LoadAssetFile(file);
    // Level files sit in their own folder beside the list: messages name it.
    asset.name = (file.parent_path().filename() / file.filename()).string();
    engine::AssetReader root(asset, problems);
    // The range is tested only when the field was read, so a missing length doesn't go through the
    // range check as well. The default stays in place then, and positions are checked against
    // that.
    if (root.Required("length", level.length) && !(level.length >= MIN_LENGTH && level.length <= MAX_LENGTH))
        root.FieldError("length",
                        fmt::format("{} is not between {} and {}", level.length, MIN_LENGTH, MAX_LENGTH));
    if (root.Required("halfWidth", level.halfWidth) &&
        !(level.halfWidth >= MIN_HALF_WIDTH && level.halfWidth <= MAX_HALF_WIDTH))
        root.FieldError("halfWidth", fmt::format("{} is not between {} and {}", level.halfWidth,
                                                 MIN_HALF_WIDTH, MAX_HALF_WIDTH));
    if (root.Optional("speed", level.speed) && !(level.speed >= 1.0f && level.speed <= 30.0f))
        root.FieldError("speed", fmt::format("{} is not between 1 and 30", level.speed));
    ReadNodes(root, level);
    ReadObstacles(root, level);
    root.RejectUnknownFields();
    return level;
}

StackLevelList LoadStackLevelList(const std::filesystem::path& dir, std::vector<std::string>& problems)
{
    StackLevelList list;
    const engine::AssetFile asset = engine::LoadAssetFile(dir / FORWARD_STACK_LEVELS_FILE);
    engine::AssetReader root(asset, problems);
    root.Required("levelsToLoopFrom", list.levelsToLoopFrom);
    std::vector<std::string> names;
    root.Array("levels",
               [&](engine::AssetReader& entry)
               {
                   std::string name;
                   if (!entry.Value(name))
                       return;
                   const std::filesystem::path file = dir / "levels" / (name + ".json");
                   // The overload with an error code doesn't throw, so a path that can't be
                   // examined is treated like a missing file.
                   std::error_code ec;
                   if (!std::filesystem::is_regular_file(file, ec))
                   {
                       entry.Error(fmt::format("\"{}\" names no level file (levels/{}.json)", name, name));
                       return;
                   }
                   // A level joins the list even when its file has problems, which keeps the
                   // positions of the levels after it. Names without a file add nothing.
                   list.levels.push_back(LoadStackLevel(file, problems));
               });
    root.RejectUnknownFields();
    // Reported only when nothing else is wrong, because names without a file also leave the list
    // empty and have their own messages. As `problems` belongs to the caller, entries from before
    // this call silence it too.
    if (asset.Ok() && list.levels.empty() && problems.empty())
        root.FieldError("levels", "is empty: there is nothing to play");
    const int count = static_cast<int>(list.levels.size());
    // Counts from 1: a list of 5 levels accepts 1 to 5. An empty list is skipped here, since no
    // value could be right for it.
    if (!list.levels.empty() && (list.levelsToLoopFrom < 1 || list.levelsToLoopFrom > count))
        root.FieldError("levelsToLoopFrom",
                        fmt::format("{} is not a level of the list (1 to {})", list.levelsToLoopFrom, count));
    return list;
}

std::filesystem::path ShippedStackDir()
{
    return ShippedAssetDir() / FORWARD_STACK_FOLDER;
}

} // namespace game
