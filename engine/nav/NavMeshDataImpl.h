#pragma once
// What a bake keeps: the Detour tile data and the settings it was baked with. Internal to engine/nav.
#include "engine/nav/NavMeshData.h"

#include <vector>

namespace engine
{

struct NavMeshData::Impl
{
    // Detour patches links into tile data once it is added to a mesh, so every installation
    // gets its own copy of these bytes.
    std::vector<unsigned char> tile;
    NavMeshBuildSettings settings;
    int polygonCount = 0;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
};

} // namespace engine
