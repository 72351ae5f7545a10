// What both builds' bakes share: the agent in cells and the wording of their errors.
#include "engine/nav/NavMeshBake.h"

#include <fmt/format.h>

#include <cmath>

namespace engine::detail
{

// Height and radius round up and climb rounds down, so the rounded agent never fits or climbs
// where the real one could not. The default settings give a height of 10 cells (2.0 / 0.2), a
// climb of 2 (0.4 / 0.2) and a radius of 2 (0.5 / 0.3 is 1.67). Both cell sizes must be above
// zero.
BakeCells CellsOf(const NavMeshBuildSettings& settings)
{
    BakeCells cells;
    cells.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight));
    cells.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / settings.cellHeight));
    cells.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
    return cells;
}

std::string NothingWalkable(const NavMeshBuildSettings& s)
{
    return fmt::format("nothing walkable: no surface is flat enough (agentMaxSlope {}), wide enough "
                       "(agentRadius {}) and free enough overhead (agentHeight {})",
                       s.agentMaxSlope, s.agentRadius, s.agentHeight);
}

std::string StepFailed(BakeStep step, std::string_view reason)
{
    // The enum value is the index, so the names must keep BakeStep's order: Erode is 3 and gives
    // "eroding by the agent radius". A new step needs a name here and a higher BAKE_STEP_COUNT.
    constexpr const char* NAMES[BAKE_STEP_COUNT] = {
        "creating the heightfield",    "rasterising the triangles",  "compacting the heightfield",
        "eroding by the agent radius", "building regions",           "tracing contours",
        "building polygons",           "building the height detail",
    };
    return StepFailed(NAMES[static_cast<int>(step)], reason);
}

std::string StepFailed(std::string_view step, std::string_view reason)
{
    // An empty reason occurs when a step failed without logging anything.
    return fmt::format("navigation bake failed while {}: {}", step,
                       reason.empty() ? "no reason given" : reason);
}

std::string PackingFailed(int polygonCount, int vertexCount)
{
    return fmt::format("navigation bake failed while packing {} polygons and {} vertices for Detour; "
                       "raise NavMeshBuildSettings.cellSize",
                       polygonCount, vertexCount);
}

} // namespace engine::detail
