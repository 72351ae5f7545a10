/*
 * Wraps one baked tile in a Detour mesh and a query object and answers nearest-point lookups on
 * it. Create does the work that can fail, in a fixed order: allocate both objects, copy the tile,
 * initialise the mesh on that copy, then the query on the mesh. The lookups differ only in their
 * search box, which comes from the caller or from the data's bounds.
 */
#include "engine/nav/InstalledNavMesh.h"

#include "engine/core/Assert.h"
#include "engine/nav/NavMeshDataImpl.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace engine::detail
{
namespace
{
constexpr int MAX_SEARCH_NODES = 2048;
}

InstalledNavMesh::InstalledNavMesh(int id, std::shared_ptr<const NavMeshData> data)
    : m_Id(id), m_Data(std::move(data))
{
}

Result<std::unique_ptr<InstalledNavMesh>> InstalledNavMesh::Create(int id,
                                                                   std::shared_ptr<const NavMeshData> data)
{
    using Installed = Result<std::unique_ptr<InstalledNavMesh>>;
    // An early return below destroys `installed`, whose destructor frees what was allocated so
    // far; both Detour free functions accept null.
    std::unique_ptr<InstalledNavMesh> installed(new InstalledNavMesh(id, std::move(data)));
    installed->m_Mesh = dtAllocNavMesh();
    installed->m_Query = dtAllocNavMeshQuery();
    if (!installed->m_Mesh || !installed->m_Query)
        return Installed::Failure("out of memory installing navigation data");
    // Our own copy, kept until the mesh is freed: Detour writes into it but does not own it.
    installed->m_Tile = installed->m_Data->GetImpl().tile;
    // Callers refuse failed bakes first; Detour would read past an empty tile.
    TARVIX_ASSERT(!installed->m_Tile.empty(), "navigation data installed without a tile (a failed bake)");
    if (installed->m_Tile.empty())
        return Installed::Failure("the navigation data is empty: its bake failed");
    // The flags stay 0: with DT_TILE_FREE_DATA Detour would free memory that belongs to the
    // vector.
    dtStatus status =
        installed->m_Mesh->init(installed->m_Tile.data(), static_cast<int>(installed->m_Tile.size()), 0);
    if (dtStatusFailed(status))
        return Installed::Failure(fmt::format("Detour refused the navigation data (status {:#x})", status));
    status = installed->m_Query->init(installed->m_Mesh, MAX_SEARCH_NODES);
    if (dtStatusFailed(status))
        return Installed::Failure(
            fmt::format("Detour could not set up queries on the navigation data (status {:#x})", status));
    return Installed::Success(std::move(installed));
}

InstalledNavMesh::~InstalledNavMesh()
{
    // m_Tile is destroyed after this body, so the mesh is gone before the bytes it points into.
    dtFreeNavMeshQuery(m_Query);
    dtFreeNavMesh(m_Mesh);
}

const NavMeshBuildSettings& InstalledNavMesh::Settings() const
{
    return m_Data->GetImpl().settings;
}

float InstalledNavMesh::EdgeMargin() const
{
    // The agent radius in whole cells, plus the edge cell that the bake drops as a ledge.
    const NavMeshBuildSettings& s = Settings();
    // With agentRadius 0.5 and cellSize 0.25: ceil(2) + 1 = 3 cells, a margin of 0.75.
    return (std::ceil(s.agentRadius / s.cellSize) + 1.0f) * s.cellSize;
}

glm::vec3 InstalledNavMesh::AgentExtents() const
{
    const NavMeshBuildSettings& s = Settings();
    const float across = EdgeMargin() + s.cellSize;
    return {across, s.agentHeight, across};
}

bool InstalledNavMesh::Nearest(const glm::vec3& position, const glm::vec3& halfExtents, NavPoint& out) const
{
    dtPolyRef ref = 0;
    float point[3];
    const dtStatus status = m_Query->findNearestPoly(&position.x, &halfExtents.x, &m_Filter, &ref, point);
    // Detour reports success with a zero ref when the box holds no polygon, so both are checked;
    // `out` is then left untouched.
    if (dtStatusFailed(status) || ref == 0)
        return false;
    out.polygon = ref;
    out.position = glm::vec3(point[0], point[1], point[2]);
    return true;
}

bool InstalledNavMesh::NearestAnywhere(const glm::vec3& position, NavPoint& out) const
{
    // Per axis, the farther bound decides: for bounds 0 to 10 and a position at 13, the reach is
    // 13 + 1 = 14, covering -1 to 27. The added 1 keeps the box from being flat.
    const glm::vec3 lo = m_Data->BoundsMin();
    const glm::vec3 hi = m_Data->BoundsMax();
    // A box around `position` that holds the whole mesh.
    const glm::vec3 reach = glm::max(glm::abs(hi - position), glm::abs(lo - position)) + glm::vec3(1.0f);
    return Nearest(position, reach, out);
}

} // namespace engine::detail
