#pragma once
// One installed data set: its own Detour mesh and query object. Internal to engine/nav.
#include "engine/nav/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine::detail
{

// A point on the mesh and the polygon it lies on.
struct NavPoint
{
    dtPolyRef polygon = 0;
    glm::vec3 position{0.0f};
};

class InstalledNavMesh
{
public:
    // Fails when Detour refuses the data.
    static Result<std::unique_ptr<InstalledNavMesh>> Create(int id, std::shared_ptr<const NavMeshData> data);
    ~InstalledNavMesh();
    InstalledNavMesh(const InstalledNavMesh&) = delete;
    InstalledNavMesh& operator=(const InstalledNavMesh&) = delete;

    int Id() const { return m_Id; }
    const NavMeshData& Data() const { return *m_Data; }
    const NavMeshBuildSettings& Settings() const;
    const dtNavMeshQuery& Query() const { return *m_Query; }
    // The Detour mesh itself, for a crowd walking on it (Detour asks for it mutable).
    dtNavMesh* DetourMesh() const { return m_Mesh; }
    const dtQueryFilter& Filter() const { return m_Filter; }

    // How far the bake keeps the mesh from the edges of walkable ground and from walls.
    float EdgeMargin() const;
    // The search box around an agent (or a path's start) for the mesh it stands on.
    glm::vec3 AgentExtents() const;
    // The nearest point within the box of `halfExtents` around `position`.
    bool Nearest(const glm::vec3& position, const glm::vec3& halfExtents, NavPoint& out) const;
    // The nearest point anywhere on this mesh.
    bool NearestAnywhere(const glm::vec3& position, NavPoint& out) const;

private:
    InstalledNavMesh(int id, std::shared_ptr<const NavMeshData> data);

    int m_Id;
    std::shared_ptr<const NavMeshData> m_Data;
    std::vector<unsigned char> m_Tile; // outlives m_Mesh, which points into it
    dtNavMesh* m_Mesh = nullptr;
    dtNavMeshQuery* m_Query = nullptr;
    dtQueryFilter m_Filter;
};

} // namespace engine::detail
