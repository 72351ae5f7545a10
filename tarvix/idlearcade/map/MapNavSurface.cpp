/*
 * Turns the tiles' current states into one nav mesh: the open tiles and those with a live pad give
 * their floor squares to a single geometry, which is baked and installed. The surface follows
 * later state changes only when BuildNavMesh runs again.
 */
#include "idlearcade/map/MapNavSurface.h"

#include "idlearcade/map/IUnlockTrigger.h"
#include "idlearcade/map/MapTile.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshData.h"

namespace Tarvix::Tech::IdleArcade
{
namespace
{
bool IsWalkable(const MapTile& tile)
{
    if (tile.CurrentState() == UnlockItemState::AVAILABLE)
        return true;
    // A tile for sale without a live trigger stays out, so the player cannot path onto it before
    // it opens.
    return tile.CurrentState() == UnlockItemState::AVAILABLE_FOR_UNLOCK &&
           tile.UnlockTrigger.Get() != nullptr;
}
} // namespace

bool MapNavSurface::BuildNavMesh()
{
    ++m_BuildCount;
    engine::NavMeshGeometry geometry;
    const float half = 0.5f * TileSize;
    for (const engine::Weak<MapTile>& handle : Tiles)
        if (const MapTile* tile = handle.Get(); tile && IsWalkable(*tile))
        {
            const glm::vec3 centre = tile->GetTransform().Position();
            // The tile's position is its centre: with TileSize 4, a tile at x = 8 covers x from 6
            // to 10.
            geometry.AddBoxTop({centre.x - half, centre.y - 0.5f, centre.z - half},
                               {centre.x + half, centre.y, centre.z + half});
        }
    // Taken out before the early returns below, so an empty map or a failed bake leaves no surface
    // rather than an outdated one.
    m_Instance.Remove();
    m_Data.reset();
    if (geometry.indices.empty())
        return false;
    engine::Result<std::shared_ptr<engine::NavMeshData>> baked =
        engine::NavMeshData::Build(geometry, Settings);
    if (!baked)
    {
        engine::Log::Error("MapNavSurface", baked.Error());
        return false;
    }
    m_Data = *baked;
    m_Instance = engine::NavMesh::AddNavMeshData(m_Data);
    return m_Instance.Valid();
}

void MapNavSurface::OnDestroy()
{
    m_Instance.Remove();
}

} // namespace Tarvix::Tech::IdleArcade
