#pragma once
// Small baked levels for the navigation tests. Floors are at y = 0 and the mesh sits up to a cell
// (0.2) above them. With the default settings (agent radius 0.5, cells of 0.3) the mesh stops
// 0.9 short of every edge and wall (the radius in whole cells and the edge cell itself), give or
// take the one cell that rounding to the grid adds or takes.
#include "engine/nav/NavMeshData.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace navtest
{

inline std::shared_ptr<engine::NavMeshData> Bake(const engine::NavMeshGeometry& geometry,
                                                 const engine::NavMeshBuildSettings& settings = {})
{
    auto data = engine::NavMeshData::Build(geometry, settings);
    EXPECT_TRUE(data) << data.Error();
    return data ? data.Value() : nullptr;
}

// A 10 x 10 floor from the origin.
inline engine::NavMeshGeometry Floor()
{
    engine::NavMeshGeometry g;
    g.AddBoxTop({0, -0.5f, 0}, {10, 0, 10});
    return g;
}

// A 20 x 12 floor split by a wall across x = 9 … 11 that leaves a gap only at z = 8 … 12.
inline engine::NavMeshGeometry FloorWithWall()
{
    engine::NavMeshGeometry g;
    g.AddBoxTop({0, -0.5f, 0}, {20, 0, 12});
    g.AddBox({9, 0, 0}, {11, 3, 8});
    return g;
}

// The 10 x 10 floor and a 4 x 4 island 4 units beyond its +x edge, not connected.
inline engine::NavMeshGeometry FloorAndIsland()
{
    engine::NavMeshGeometry g = Floor();
    g.AddBoxTop({14, -0.5f, 0}, {18, 0, 4});
    return g;
}

constexpr float MARGIN = 0.9f;
constexpr float MARGIN_TOLERANCE = 0.31f;
constexpr float HEIGHT_TOLERANCE = 0.25f;

inline float PathLength(const std::vector<glm::vec3>& corners)
{
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

} // namespace navtest
