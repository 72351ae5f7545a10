// The browser build has no navigation library yet (its Debian source cannot be fetched): the
// navigation calls the engine makes are answered here. A bake fails with the reason below, so a
// level's navigation data installs nothing and says why once; queries then find no mesh.
#include <DetourAlloc.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr const char* REASON = "the web build has no navigation library";

// Logs the reason when there is a context and returns false either way, so a build step can return
// this call directly as its own failure.
bool Refuse(rcContext* ctx)
{
    if (ctx)
        ctx->log(RC_LOG_ERROR, "%s", REASON);
    return false;
}
} // namespace

void rcContext::log(const rcLogCategory category, const char* format, ...)
{
    if (!m_logEnabled)
        return;
    char message[512];
    va_list args;
    va_start(args, format);
    // vsnprintf returns the length the whole message needs, not what fitted. A 600-character
    // message is cut to 511 characters plus the terminator, so the length passed on is capped at
    // 511; a formatting error gives a negative length, passed on as 0.
    const int length = std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    doLog(category, message, length < 0 ? 0 : std::min<int>(length, sizeof message - 1));
}

void rcCalcBounds(const float* verts, int nv, float* bmin, float* bmax)
{
    // The first vertex seeds both bounds. With no vertices verts is not read and both bounds
    // become zero.
    for (int j = 0; j < 3; ++j)
        bmin[j] = bmax[j] = nv > 0 ? verts[j] : 0.0f;
    for (int i = 1; i < nv; ++i)
        for (int j = 0; j < 3; ++j)
        {
            // Vertices are packed x, y, z, so vertex i starts at i * 3. From (1, 2, 3) and (4, 0,
            // 5) the bounds come out as (1, 0, 3) and (4, 2, 5).
            const float v = verts[i * 3 + j];
            bmin[j] = v < bmin[j] ? v : bmin[j];
            bmax[j] = v > bmax[j] ? v : bmax[j];
        }
}
// Adding 0.5 before the cast rounds to the nearest cell: an extent of 10 with cells of 0.3 gives
// 33, and 10.1 gives 34. Width runs along x and height along z; y plays no part. The cell size
// must not be zero.
void rcCalcGridSize(const float* bmin, const float* bmax, float cs, int* w, int* h)
{
    *w = static_cast<int>((bmax[0] - bmin[0]) / cs + 0.5f);
    *h = static_cast<int>((bmax[2] - bmin[2]) / cs + 0.5f);
}
void rcMarkWalkableTriangles(rcContext*, float, const float*, int, const int*, int, unsigned char*) {}

// The bake stops at its first step: the heightfield is never created.
rcHeightfield* rcAllocHeightfield()
{
    // A real zeroed block, unlike the null from the other allocators here, so a caller that checks
    // for null still reaches rcCreateHeightfield, which logs the reason.
    return static_cast<rcHeightfield*>(std::calloc(1, sizeof(rcHeightfield)));
}
void rcFreeHeightField(rcHeightfield* p)
{
    // Pairs with the calloc above; freeing null does nothing.
    std::free(p);
}
// The later build steps refuse in the same way, so a caller that goes on past this one still gets
// a failure and the reason.
bool rcCreateHeightfield(rcContext* ctx, rcHeightfield&, int, int, const float*, const float*, float, float)
{
    return Refuse(ctx);
}
bool rcRasterizeTriangles(rcContext* ctx, const float*, int, const int*, const unsigned char*, int,
                          rcHeightfield&, int)
{
    return Refuse(ctx);
}
// The filters return nothing, so they have no way to report failure and leave the heightfield as
// it was.
void rcFilterLowHangingWalkableObstacles(rcContext*, int, rcHeightfield&) {}
void rcFilterLedgeSpans(rcContext*, int, int, rcHeightfield&) {}
void rcFilterWalkableLowHeightSpans(rcContext*, int, rcHeightfield&) {}
rcCompactHeightfield* rcAllocCompactHeightfield()
{
    return nullptr;
}
void rcFreeCompactHeightfield(rcCompactHeightfield*) {}
bool rcBuildCompactHeightfield(rcContext* ctx, int, int, rcHeightfield&, rcCompactHeightfield&)
{
    return Refuse(ctx);
}
bool rcErodeWalkableArea(rcContext* ctx, int, rcCompactHeightfield&)
{
    return Refuse(ctx);
}
bool rcBuildDistanceField(rcContext* ctx, rcCompactHeightfield&)
{
    return Refuse(ctx);
}
bool rcBuildRegions(rcContext* ctx, rcCompactHeightfield&, int, int, int)
{
    return Refuse(ctx);
}
rcContourSet* rcAllocContourSet()
{
    return nullptr;
}
void rcFreeContourSet(rcContourSet*) {}
bool rcBuildContours(rcContext* ctx, rcCompactHeightfield&, float, int, rcContourSet&, int)
{
    return Refuse(ctx);
}
rcPolyMesh* rcAllocPolyMesh()
{
    return nullptr;
}
void rcFreePolyMesh(rcPolyMesh*) {}
bool rcBuildPolyMesh(rcContext* ctx, rcContourSet&, int, rcPolyMesh&)
{
    return Refuse(ctx);
}
rcPolyMeshDetail* rcAllocPolyMeshDetail()
{
    return nullptr;
}
void rcFreePolyMeshDetail(rcPolyMeshDetail*) {}
bool rcBuildPolyMeshDetail(rcContext* ctx, const rcPolyMesh&, const rcCompactHeightfield&, float, float,
                           rcPolyMeshDetail&)
{
    return Refuse(ctx);
}
// There is no context to log to, so false is the only sign of failure; the output pointer and size
// are left unwritten.
bool dtCreateNavMeshData(dtNavMeshCreateParams*, unsigned char**, int*)
{
    return false;
}
void dtFree(void* p)
{
    std::free(p);
}

// No data is ever baked, so none is installed: a mesh refuses any.
dtNavMesh* dtAllocNavMesh()
{
    return nullptr;
}
void dtFreeNavMesh(dtNavMesh*) {}
dtNavMeshQuery* dtAllocNavMeshQuery()
{
    return nullptr;
}
void dtFreeNavMeshQuery(dtNavMeshQuery*) {}
// The data is neither read, kept nor freed, so it stays with the caller.
dtStatus dtNavMesh::init(unsigned char*, const int, const int)
{
    return DT_FAILURE;
}
dtStatus dtNavMeshQuery::init(const dtNavMesh*, const int)
{
    return DT_FAILURE;
}
// The nearest reference and point are not written, so the status must be tested before either is
// read.
dtStatus dtNavMeshQuery::findNearestPoly(const float*, const float*, const dtQueryFilter*, dtPolyRef*,
                                         float*) const
{
    return DT_FAILURE;
}
// The count is zeroed even on failure, so a loop over the path runs no times; the count pointer
// must not be null.
dtStatus dtNavMeshQuery::findPath(dtPolyRef, dtPolyRef, const float*, const float*, const dtQueryFilter*,
                                  dtPolyRef*, int* count, const int) const
{
    *count = 0;
    return DT_FAILURE;
}
dtStatus dtNavMeshQuery::findStraightPath(const float*, const float*, const dtPolyRef*, const int, float*,
                                          unsigned char*, dtPolyRef*, int* count, const int, const int) const
{
    *count = 0;
    return DT_FAILURE;
}
dtStatus dtNavMeshQuery::closestPointOnPoly(dtPolyRef, const float*, float*, bool*) const
{
    return DT_FAILURE;
}
dtStatus dtNavMeshQuery::getPolyHeight(dtPolyRef, const float*, float*) const
{
    return DT_FAILURE;
}
// As with the paths, only the count is written; resultPos keeps whatever the caller had in it.
dtStatus dtNavMeshQuery::moveAlongSurface(dtPolyRef, const float*, const float*, const dtQueryFilter*, float*,
                                          dtPolyRef*, int* visitedCount, const int) const
{
    *visitedCount = 0;
    return DT_FAILURE;
}

// Without a mesh there is no crowd: the engine's crowd sees the allocation fail and walks no one.
dtCrowd* dtAllocCrowd()
{
    return nullptr;
}
void dtFreeCrowd(dtCrowd*) {}
bool dtCrowd::init(const int, const float, dtNavMesh*)
{
    return false;
}
void dtCrowd::setObstacleAvoidanceParams(const int, const dtObstacleAvoidanceParams*) {}
// Null for every index, so the result must be tested before its parameters are copied.
const dtObstacleAvoidanceParams* dtCrowd::getObstacleAvoidanceParams(const int) const
{
    return nullptr;
}
const dtCrowdAgent* dtCrowd::getAgent(const int)
{
    return nullptr;
}
// Agent indices start at 0, so -1 cannot be mistaken for an agent.
int dtCrowd::addAgent(const float*, const dtCrowdAgentParams*)
{
    return -1;
}
void dtCrowd::removeAgent(const int) {}
bool dtCrowd::requestMoveTarget(const int, dtPolyRef, const float*)
{
    return false;
}
bool dtCrowd::resetMoveTarget(const int)
{
    return false;
}
void dtCrowd::update(const float, dtCrowdAgentDebugInfo*) {}

// The filter gets working values although the queries here ignore it. Detour accepts a polygon
// that has at least one included flag and no excluded one, so these masks pass any polygon with a
// flag set, but not one whose flags are 0.
dtQueryFilter::dtQueryFilter() : m_includeFlags(0xffff), m_excludeFlags(0)
{
    // A cost of 1 in every area leaves path cost equal to distance travelled.
    for (float& cost : m_areaCost)
        cost = 1.0f;
}
