// Recast's bake, step by step, into one Detour tile (see NavMeshBake.h).
#include "engine/nav/NavMeshBake.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace engine::detail
{
namespace
{
// Keeps Recast's own reason for a failed step, so the error can say it.
class BakeContext : public rcContext
{
public:
    // Passing true turns logging on; with it off, rcContext would not call doLog and no reason
    // would be kept.
    BakeContext() : rcContext(true) {}
    std::string lastMessage;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override
    {
        // Progress messages are dropped so they cannot replace a warning or error; among those,
        // the latest wins.
        if (category != RC_LOG_PROGRESS)
            lastMessage.assign(msg, static_cast<std::size_t>(len));
    }
};

// One deleter with an overload per Recast type, so every early return in BakeTile frees what was
// allocated so far.
struct RecastFree
{
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;
} // namespace

// Turns triangles into a voxel heightfield, then regions, contours, polygons and finally a Detour
// tile, each step reading the one before. It expects input that has already been validated:
// vertices[0] is read without a check, and the grid must match the geometry's bounds.
Result<NavMeshData::Impl> BakeTile(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                   const BakeGrid& grid)
{
    using Baked = Result<NavMeshData::Impl>;
    const float cs = settings.cellSize;
    const float ch = settings.cellHeight;
    const BakeCells cells = CellsOf(settings);
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const int triangleCount = static_cast<int>(geometry.indices.size() / 3);
    const float* verts = &geometry.vertices[0].x;
    const int* tris = geometry.indices.data();

    BakeContext ctx;
    // Every triangle starts unwalkable; the call below marks those whose slope is low enough. The
    // rest are still rasterised, so walls and ceilings block the agent.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, std::max(settings.agentMaxSlope, MIN_SLOPE_DEGREES), verts, vertexCount,
                            tris, triangleCount, areas.data());

    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, grid.width, grid.height, &grid.min.x, &grid.max.x, cs, ch))
        return Baked::Failure(StepFailed(BakeStep::Heightfield, ctx.lastMessage));
    if (!rcRasterizeTriangles(&ctx, verts, vertexCount, tris, areas.data(), triangleCount, *solid,
                              cells.walkableClimb))
        return Baked::Failure(StepFailed(BakeStep::Rasterise, ctx.lastMessage));
    // The order matters: this filter makes low obstacles walkable again when they can be stepped
    // onto, and the ledge filter after it must still be able to reject spans beside a drop.
    rcFilterLowHangingWalkableObstacles(&ctx, cells.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cells.walkableHeight, cells.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cells.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&ctx, cells.walkableHeight, cells.walkableClimb, *solid, *compact))
        return Baked::Failure(StepFailed(BakeStep::Compact, ctx.lastMessage));
    // The compact heightfield holds all that the later steps read, so the larger one is released
    // early.
    solid.reset();
    // The later steps fail on empty input instead of returning an empty mesh.
    if (compact->spanCount == 0)
        return Baked::Failure(NothingWalkable(settings));
    // A radius of 0 needs no erosion, and the mesh then reaches up to the edges.
    if (cells.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cells.walkableRadius, *compact))
        return Baked::Failure(StepFailed(BakeStep::Erode, ctx.lastMessage));
    // Regions are grown from the distance field, so it has to be built first. The border size is 0
    // because the whole mesh is a single tile with no neighbours.
    if (!rcBuildDistanceField(&ctx, *compact) ||
        !rcBuildRegions(&ctx, *compact, 0, MIN_REGION_CELLS, MERGE_REGION_CELLS))
        return Baked::Failure(StepFailed(BakeStep::Regions, ctx.lastMessage));

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    // The edge limit is given in cells: 12 units at a cellSize of 0.5 is 24 cells.
    if (!contours || !rcBuildContours(&ctx, *compact, MAX_SIMPLIFICATION_ERROR,
                                      static_cast<int>(MAX_EDGE_LENGTH / cs), *contours))
        return Baked::Failure(StepFailed(BakeStep::Contours, ctx.lastMessage));
    if (contours->nconts == 0)
        return Baked::Failure(NothingWalkable(settings));

    RecastPtr<rcPolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, MAX_VERTS_PER_POLY, *polys))
        return Baked::Failure(StepFailed(BakeStep::Polygons, ctx.lastMessage));
    if (polys->npolys == 0)
        return Baked::Failure(NothingWalkable(settings));
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cs * DETAIL_SAMPLE_CELLS, ch, *detail))
        return Baked::Failure(StepFailed(BakeStep::Detail, ctx.lastMessage));
    // Without this flag the default filter would skip the polygon, and queries would find no mesh
    // there.
    for (int i = 0; i < polys->npolys; ++i)
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? WALKABLE_FLAG : 0;

    dtNavMeshCreateParams params;
    // Zeroing leaves the fields not set below at zero, so the tile sits at grid position 0, 0 and
    // has no off-mesh connections.
    std::memset(&params, 0, sizeof(params));
    // These pointers are borrowed: `polys` and `detail` must stay alive until dtCreateNavMeshData
    // has returned.
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // The agent's size goes in as world units here, unlike the whole cells the Recast steps take.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;

    unsigned char* tileData = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tileData, &tileSize))
        return Baked::Failure(PackingFailed(polys->npolys, polys->nverts));

    NavMeshData::Impl impl;
    // Detour allocated the buffer, so it is copied into the vector and then released with dtFree,
    // not delete.
    impl.tile.assign(tileData, tileData + tileSize);
    dtFree(tileData);
    impl.settings = settings;
    impl.polygonCount = polys->npolys;
    // Polygon corners in world units, as Detour places them (heights up to a cell above the geometry).
    for (int i = 0; i < polys->nverts; ++i)
    {
        // Vertices are stored as cell counts from bmin: (10, 3, 4) with cellSize 0.5 and
        // cellHeight 0.2 lies 5, 0.6 and 2 units from it.
        const unsigned short* v = &polys->verts[i * 3];
        const glm::vec3 corner(polys->bmin[0] + v[0] * cs, polys->bmin[1] + v[1] * ch,
                               polys->bmin[2] + v[2] * cs);
        // The first corner replaces the zero defaults; otherwise the bounds would always include
        // the world origin.
        impl.boundsMin = i == 0 ? corner : glm::min(impl.boundsMin, corner);
        impl.boundsMax = i == 0 ? corner : glm::max(impl.boundsMax, corner);
    }
    return Baked::Success(std::move(impl));
}

} // namespace engine::detail
