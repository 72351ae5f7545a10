// Detour's mesh and queries in the browser build, answered by the navigation library's own
// Detour (nav-query.js): engine/nav makes the same calls on every build. Only the calls the engine
// makes are here. The library keeps the real mesh and query; these objects only name them.
#include "NavBridge.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <new>

static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t), "the library's polygon references are 32-bit");

dtNavMesh* dtAllocNavMesh()
{
    return new (std::nothrow) dtNavMesh;
}

void dtFreeNavMesh(dtNavMesh* navmesh)
{
    delete navmesh;
}

dtNavMesh::dtNavMesh() = default;

dtNavMesh::~dtNavMesh()
{
    tarvix_nav_forget(this);
}

dtStatus dtNavMesh::init(unsigned char* data, const int dataSize, const int)
{
    // The library keeps its own copy of the tile, so the caller's bytes stay the caller's.
    tarvix_nav_forget(this);
    return tarvix_nav_mesh_init(this, data, dataSize) ? DT_SUCCESS : DT_FAILURE | DT_INVALID_PARAM;
}

dtNavMeshQuery* dtAllocNavMeshQuery()
{
    return new (std::nothrow) dtNavMeshQuery;
}

void dtFreeNavMeshQuery(dtNavMeshQuery* query)
{
    delete query;
}

dtNavMeshQuery::dtNavMeshQuery() = default;

dtNavMeshQuery::~dtNavMeshQuery()
{
    tarvix_nav_forget(this);
}

dtStatus dtNavMeshQuery::init(const dtNavMesh* nav, const int maxNodes)
{
    tarvix_nav_forget(this);
    return tarvix_nav_query_init(this, nav, maxNodes);
}

// The library queries with its default filter, which is the engine's (every flag, every cost 1).
dtStatus dtNavMeshQuery::findNearestPoly(const float* center, const float* halfExtents, const dtQueryFilter*,
                                         dtPolyRef* nearestRef, float* nearestPt) const
{
    return tarvix_nav_nearest_poly(this, center, halfExtents, nearestRef, nearestPt);
}

dtStatus dtNavMeshQuery::findPath(dtPolyRef startRef, dtPolyRef endRef, const float* startPos,
                                  const float* endPos, const dtQueryFilter*, dtPolyRef* path, int* pathCount,
                                  const int maxPath) const
{
    return tarvix_nav_find_path(this, startRef, endRef, startPos, endPos, path, pathCount, maxPath);
}

dtStatus dtNavMeshQuery::findStraightPath(const float* startPos, const float* endPos, const dtPolyRef* path,
                                          const int pathSize, float* straightPath,
                                          unsigned char* straightPathFlags, dtPolyRef* straightPathRefs,
                                          int* straightPathCount, const int maxStraightPath,
                                          const int options) const
{
    return tarvix_nav_straight_path(this, startPos, endPos, path, pathSize, straightPath, straightPathFlags,
                                    straightPathRefs, straightPathCount, maxStraightPath, options);
}

dtStatus dtNavMeshQuery::closestPointOnPoly(dtPolyRef ref, const float* pos, float* closest,
                                            bool* posOverPoly) const
{
    return tarvix_nav_closest_point_on_poly(this, ref, pos, closest, posOverPoly);
}

dtStatus dtNavMeshQuery::getPolyHeight(dtPolyRef ref, const float* pos, float* height) const
{
    return tarvix_nav_poly_height(this, ref, pos, height);
}

dtStatus dtNavMeshQuery::moveAlongSurface(dtPolyRef startRef, const float* startPos, const float* endPos,
                                          const dtQueryFilter*, float* resultPos, dtPolyRef* visited,
                                          int* visitedCount, const int maxVisitedSize) const
{
    return tarvix_nav_move_along_surface(this, startRef, startPos, endPos, resultPos, visited, visitedCount,
                                         maxVisitedSize);
}

dtQueryFilter::dtQueryFilter() : m_includeFlags(0xffff), m_excludeFlags(0)
{
    for (float& cost : m_areaCost)
        cost = 1.0f;
}
