#pragma once
// Navigation data baked from triangle geometry (Recast), ready to install with NavMesh.
#include "engine/core/Result.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine
{

struct NavMeshBuildSettings
{
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    float agentHeight = 2.0f;
    float agentRadius = 0.5f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f; // degrees
};

// Walkable geometry: triangles in world space (indices into vertices, counter-clockwise seen from
// above, three per triangle).
struct NavMeshGeometry
{
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;

    // Adds the top face of an axis-aligned box (a floor, a platform).
    void AddBoxTop(const glm::vec3& min, const glm::vec3& max);
    void AddBox(const glm::vec3& min, const glm::vec3& max); // all six faces
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
};

class NavMeshData
{
public:
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // Bakes the geometry; fails when nothing walkable comes out or the input is bad (no triangles,
    // indices out of range, settings out of range).
    static Result<std::shared_ptr<NavMeshData>> Build(const NavMeshGeometry& geometry,
                                                      const NavMeshBuildSettings& settings);
    // The same bake, left until the data is first needed (queried once installed, or asked for its
    // polygons or bounds), so data made for many levels costs nothing until one is played, and a
    // level nothing navigates in never bakes. A bake that fails then leaves the data empty.
    static std::shared_ptr<NavMeshData> BuildOnFirstUse(NavMeshGeometry geometry,
                                                        NavMeshBuildSettings settings);
    // Runs a bake left for later now; fails with the bake's error when it made nothing walkable.
    Status Bake() const;
    bool BakeLeftForLater() const { return m_Later != nullptr; }
    // The settings and geometry checks a bake starts with, without baking: a bake left for later
    // can still fail past them (nothing walkable comes out). Fails with the error of a failed bake.
    Status CheckInput() const;

    int PolygonCount() const;
    // The corners of the walkable polygons. The mesh keeps about an agent radius plus a cell away
    // from edges and walls, and its heights sit up to one cellHeight above the geometry.
    glm::vec3 BoundsMin() const;
    glm::vec3 BoundsMax() const;

    struct Impl;
    const Impl& GetImpl() const; // bakes first when the bake was left for later

private:
    struct Later;
    NavMeshData();
    mutable std::unique_ptr<Impl> m_Impl;
    mutable std::unique_ptr<Later> m_Later; // what to bake, until it is baked
    mutable std::string m_BakeError;
};

} // namespace engine
