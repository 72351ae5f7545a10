#pragma once
// Recast's bake of checked geometry into one Detour tile, and the numbers it bakes with. Internal to
// engine/nav: NavMeshData checks the input and sizes the grid, BakeTile does the rest. The browser
// build has its own BakeTile (web/nav), which runs the same steps with the same numbers.
#include "engine/nav/NavMeshDataImpl.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace engine::detail
{

constexpr int MAX_VERTS_PER_POLY = 6;
constexpr float MAX_SIMPLIFICATION_ERROR = 1.3f;
constexpr int MIN_REGION_CELLS = 4; // smaller islands are noise
constexpr int MERGE_REGION_CELLS = 400;
constexpr float MAX_EDGE_LENGTH = 12.0f;    // world units, as cells of cellSize
constexpr float DETAIL_SAMPLE_CELLS = 6.0f; // the height detail samples every this many cells
constexpr unsigned short WALKABLE_FLAG = 1; // the default query filter skips polygons without flags
// Recast's slope test is strict, so 0 degrees would reject flat ground too.
constexpr float MIN_SLOPE_DEGREES = 0.1f;

// The box the bake rasterises (the geometry's bounds, with an agent's height above the highest
// floor) and its size in cells.
struct BakeGrid
{
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    int width = 0;
    int height = 0;
};

// The agent's size in whole cells, as Recast takes it.
struct BakeCells
{
    int walkableHeight = 0;
    int walkableClimb = 0;
    int walkableRadius = 0;
};
BakeCells CellsOf(const NavMeshBuildSettings& settings);

Result<NavMeshData::Impl> BakeTile(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                   const BakeGrid& grid);

// The bake's steps, in the order the browser build's bake numbers them.
enum class BakeStep
{
    Heightfield,
    Rasterise,
    Compact,
    Erode,
    Regions,
    Contours,
    Polygons,
    Detail,
};
constexpr int BAKE_STEP_COUNT = 8;

// The bake's errors, worded the same on every build.
std::string NothingWalkable(const NavMeshBuildSettings& settings);
std::string StepFailed(BakeStep step, std::string_view reason);
std::string StepFailed(std::string_view step, std::string_view reason);
std::string PackingFailed(int polygonCount, int vertexCount);

} // namespace engine::detail
