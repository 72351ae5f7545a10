// The bake in the browser build: the navigation library's own Recast runs the desktop's steps
// (nav-bake.js) with the numbers of engine/nav/NavMeshBake.h, and hands back the Detour tile.
#include "engine/nav/NavMeshBake.h"

#include "NavBridge.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace engine::detail
{
namespace
{
// With 4-byte pointers and ints, the tile pointer and three counts fill bytes 0 to 15 and the two
// bounds 16 to 39, so failedStep lands at 40 and reason at 44.
static_assert(offsetof(NavBakeResult, failedStep) == 40 && offsetof(NavBakeResult, reason) == 44,
              "nav-bake.js writes the result at these offsets");
// Catches a field added or dropped, but not two swapped, since every field is four bytes wide; the
// script reads by position, so the order must hold too.
static_assert(sizeof(NavBakeRequest) == 25 * 4, "nav-bake.js reads 25 numbers");

NavBakeRequest RequestFor(const NavMeshBuildSettings& s, const BakeGrid& grid)
{
    const BakeCells cells = CellsOf(s);
    NavBakeRequest r{};
    r.cellSize = s.cellSize;
    r.cellHeight = s.cellHeight;
    r.walkableSlope = std::max(s.agentMaxSlope, MIN_SLOPE_DEGREES);
    for (int i = 0; i < 3; ++i)
    {
        r.gridMin[i] = grid.min[i];
        r.gridMax[i] = grid.max[i];
    }
    r.gridWidth = grid.width;
    r.gridHeight = grid.height;
    r.walkableHeight = cells.walkableHeight;
    r.walkableClimb = cells.walkableClimb;
    r.walkableRadius = cells.walkableRadius;
    r.agentHeight = s.agentHeight;
    r.agentRadius = s.agentRadius;
    r.agentMaxClimb = s.agentMaxClimb;
    r.maxVertsPerPoly = MAX_VERTS_PER_POLY;
    r.maxSimplificationError = MAX_SIMPLIFICATION_ERROR;
    r.minRegionCells = MIN_REGION_CELLS;
    r.mergeRegionCells = MERGE_REGION_CELLS;
    // The cast drops the fraction: a limit of 10 with cells of 0.3 would give 33. The cell size
    // must not be zero.
    r.maxEdgeLength = static_cast<int>(MAX_EDGE_LENGTH / s.cellSize);
    r.detailSampleDistance = s.cellSize * DETAIL_SAMPLE_CELLS;
    r.detailSampleMaxError = s.cellHeight;
    r.walkableFlag = WALKABLE_FLAG;
    return r;
}
} // namespace

Result<NavMeshData::Impl> BakeTile(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                   const BakeGrid& grid)
{
    using Baked = Result<NavMeshData::Impl>;
    const NavBakeRequest request = RequestFor(settings, grid);
    // Zeroed, so what a failed bake leaves unwritten reads as 0 and reason as an empty string.
    NavBakeResult result{};
    // The vertices go over as flat floats from the first x, so there must be at least one. Three
    // indices make a triangle: 12 are passed as 4.
    const int outcome = tarvix_nav_bake(&geometry.vertices[0].x, static_cast<int>(geometry.vertices.size()),
                                        geometry.indices.data(),
                                        static_cast<int>(geometry.indices.size() / 3), &request, &result);
    switch (outcome)
    {
    case NAV_BAKED:
        break;
    case NAV_NOTHING_WALKABLE:
        return Baked::Failure(NothingWalkable(settings));
    case NAV_PACKING_FAILED:
        return Baked::Failure(PackingFailed(result.polygonCount, result.vertexCount));
    // Takes NAV_STEP_FAILED and any outcome the enum does not list. A step number outside the
    // BakeStep range is reported under the general name instead.
    default:
    {
        // nav-bake.js numbers its steps as BakeStep does.
        if (result.failedStep >= 0 && result.failedStep < BAKE_STEP_COUNT)
            return Baked::Failure(StepFailed(static_cast<BakeStep>(result.failedStep), result.reason));
        return Baked::Failure(StepFailed("baking", result.reason));
    }
    }
    NavMeshData::Impl impl;
    // Copied before the buffer is freed; the tile came from malloc, so free releases it, not
    // delete.
    impl.tile.assign(result.tile, result.tile + result.tileSize);
    std::free(result.tile);
    impl.settings = settings;
    impl.polygonCount = result.polygonCount;
    impl.boundsMin = glm::vec3(result.boundsMin[0], result.boundsMin[1], result.boundsMin[2]);
    impl.boundsMax = glm::vec3(result.boundsMax[0], result.boundsMax[1], result.boundsMax[2]);
    return Baked::Success(std::move(impl));
}

} // namespace engine::detail
