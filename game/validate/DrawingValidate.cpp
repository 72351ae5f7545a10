/*
 * Collects the problems of the drawing levels in the caller's list. The levels are loaded once and
 * the loader's errors are passed on first. Levels marked clean then go through CheckPlayable,
 * which tests the layout itself with the route functions.
 */
#include "game/validate/DrawingValidate.h"

#include "game/drawing/DrawingLevel.h"
#include "game/drawing/DrawingRoute.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr const char* DRAWING_FOLDER = "drawing";

std::string Pair(const glm::vec2& p)
{
    return fmt::format("[{}, {}]", p.x, p.y);
}

void CheckPlayable(const DrawingLevel& level, std::vector<std::string>& problems)
{
    // Without room at the start no route can begin, so the search is skipped and the ball is
    // blamed, not the goal. At most one of these two problems is reported.
    if (!RouteClear(level, RouteStart(level)))
        problems.push_back(
            fmt::format("{}: field \"ball\": {} leaves no room under the ball for a line: a blocker, "
                        "a platform or the area's edge is too close",
                        level.file, Pair(level.ball)));
    else if (FindRoute(level).empty())
        problems.push_back(
            fmt::format("{}: field \"goal\": {} cannot be reached: no line that runs downhill from "
                        "the ball at {} and keeps clear of the blockers and platforms reaches it",
                        level.file, Pair(level.goal), Pair(level.ball)));
    // Tested apart from the route, so a level can get this problem as well as one from above.
    if (FallsIntoGoal(level))
        problems.push_back(
            fmt::format("{}: field \"ball\": {} falls straight into the goal at {}: the level is "
                        "won without a line",
                        level.file, Pair(level.ball), Pair(level.goal)));
}
} // namespace

void ValidateDrawingLevels(const std::filesystem::path& assetDir, std::vector<std::string>& problems)
{
    const std::filesystem::path dir = assetDir / DRAWING_FOLDER;
    std::error_code ec;
    // The error_code form reports a failed lookup as false instead of throwing.
    if (!std::filesystem::is_directory(dir, ec))
        return; // a folder of other assets only
    // Once the folder exists its level list is required, so a missing list is a problem here and
    // not a quiet return.
    if (!std::filesystem::is_regular_file(dir / DRAWING_LEVELS_FILE, ec))
    {
        problems.push_back(fmt::format("{}/{}: missing: the game loads it at start for the drawing levels",
                                       DRAWING_FOLDER, DRAWING_LEVELS_FILE));
        return;
    }
    DrawingLevelList list = LoadDrawingLevels(dir);
    for (std::string& p : list.errors)
        problems.push_back(std::move(p));
    // A level with a problem of its own has no sound layout to check.
    for (const DrawingLevel& level : list.levels)
        if (level.clean)
            CheckPlayable(level, problems);
}

} // namespace game
