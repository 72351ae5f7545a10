#pragma once
// The calls into the navigation library's own WebAssembly build (nav-*.js). The library keeps its
// objects on its side; each is named by the address of the C++ object that stands for it here.
// Pointers are into our heap; statuses are Detour's.
#include <cstdint>

extern "C"
{
    // nav-objects.js: frees the library's object kept for `address`, if any.
    void tarvix_nav_forget(const void* address);

    // nav-bake.js. The request and result are read and written field by field, in this order.
    struct NavBakeRequest
    {
        float cellSize, cellHeight, walkableSlope;
        float gridMin[3], gridMax[3];
        int gridWidth, gridHeight;
        int walkableHeight, walkableClimb, walkableRadius; // in cells
        float agentHeight, agentRadius, agentMaxClimb;
        int maxVertsPerPoly;
        float maxSimplificationError;
        int minRegionCells, mergeRegionCells, maxEdgeLength;
        float detailSampleDistance, detailSampleMaxError;
        int walkableFlag;
    };
    enum NavBakeOutcome
    {
        NAV_BAKED = 0,
        NAV_NOTHING_WALKABLE = 1,
        NAV_STEP_FAILED = 2, // failedStep says which
        NAV_PACKING_FAILED = 3,
    };
    struct NavBakeResult
    {
        unsigned char* tile; // malloc'd here; the caller frees it
        int tileSize;
        int polygonCount;
        int vertexCount;
        float boundsMin[3], boundsMax[3];
        int failedStep;
        char reason[256]; // Recast's own words for a failed step
    };
    int tarvix_nav_bake(const float* verts, int vertCount, const int* tris, int triCount,
                        const NavBakeRequest* request, NavBakeResult* result);

    // nav-query.js
    bool tarvix_nav_mesh_init(const void* mesh, const unsigned char* data, int size);
    std::uint32_t tarvix_nav_query_init(const void* query, const void* mesh, int maxNodes);
    std::uint32_t tarvix_nav_nearest_poly(const void* query, const float* center, const float* halfExtents,
                                          std::uint32_t* nearestRef, float* nearestPoint);
    std::uint32_t tarvix_nav_find_path(const void* query, std::uint32_t startRef, std::uint32_t endRef,
                                       const float* startPos, const float* endPos, std::uint32_t* path,
                                       int* pathCount, int maxPath);
    std::uint32_t tarvix_nav_straight_path(const void* query, const float* startPos, const float* endPos,
                                           const std::uint32_t* path, int pathSize, float* corners,
                                           unsigned char* cornerFlags, std::uint32_t* cornerRefs,
                                           int* cornerCount, int maxCorners, int options);
    std::uint32_t tarvix_nav_closest_point_on_poly(const void* query, std::uint32_t ref, const float* pos,
                                                   float* closest, bool* posOverPoly);
    std::uint32_t tarvix_nav_poly_height(const void* query, std::uint32_t ref, const float* pos,
                                         float* height);
    std::uint32_t tarvix_nav_move_along_surface(const void* query, std::uint32_t startRef,
                                                const float* startPos, const float* endPos, float* resultPos,
                                                std::uint32_t* visited, int* visitedCount, int maxVisited);

    // nav-crowd.js. Avoidance and agent parameters travel as 10 numbers each (see DetourCrowd.cpp).
    bool tarvix_nav_crowd_init(const void* crowd, int maxAgents, float maxAgentRadius, const void* mesh,
                               float* avoidance);
    void tarvix_nav_crowd_set_avoidance(const void* crowd, int index, const float* avoidance);
    int tarvix_nav_crowd_add(const void* crowd, const float* pos, const float* agentParams);
    void tarvix_nav_crowd_remove(const void* crowd, int index);
    bool tarvix_nav_crowd_request_target(const void* crowd, int index, std::uint32_t ref, const float* pos);
    bool tarvix_nav_crowd_reset_target(const void* crowd, int index);
    void tarvix_nav_crowd_update(const void* crowd, float dt);
    void tarvix_nav_crowd_agent(const void* crowd, int index, float* numbers, unsigned char* bytes);
}
