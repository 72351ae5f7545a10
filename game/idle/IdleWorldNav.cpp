/*
 * Turns a floor into box tops for the navigation builder, one rectangle for a hand-laid world or
 * one square per open tile for a tiled one, and tests points against the result. The builders only
 * hand over geometry; it is IsOnNavMesh that asks for the bake.
 */
#include "game/idle/IdleWorldNav.h"

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "idlearcade/map/MapNavSurface.h"

namespace game
{

std::shared_ptr<engine::NavMeshData> IdleWorldNavMesh(const IdleWorldAsset& world)
{
    engine::NavMeshGeometry geometry;
    // floorMin and floorMax are 2D, so their y is the world's z; the box's top face lies at height
    // 0.
    geometry.AddBoxTop({world.floorMin.x, -0.5f, world.floorMin.y},
                       {world.floorMax.x, 0.0f, world.floorMax.y});
    return engine::NavMeshData::BuildOnFirstUse(std::move(geometry), engine::NavMeshBuildSettings{});
}

std::shared_ptr<engine::NavMeshData> MapStartNavMesh(const Tarvix::Tech::IdleArcade::MapLayout& map)
{
    engine::NavMeshGeometry geometry;
    // Spacing is used as a tile's full width: with 4, a tile at x = 8 covers 6 to 10 and meets its
    // neighbour's edge.
    const float half = 0.5f * map.Spacing;
    for (const Tarvix::Tech::IdleArcade::MapTileData& tile : map.tiles)
        if (tile.State == Tarvix::Tech::IdleArcade::UnlockItemState::AVAILABLE)
            geometry.AddBoxTop({tile.position.x - half, tile.position.y - 0.5f, tile.position.z - half},
                               {tile.position.x + half, tile.position.y, tile.position.z + half});
    return engine::NavMeshData::BuildOnFirstUse(std::move(geometry),
                                                Tarvix::Tech::IdleArcade::MapNavSurface::CoarseSettings());
}

bool IsOnNavMesh(const std::shared_ptr<engine::NavMeshData>& data, const glm::vec3& point, float reach)
{
    if (!data || !data->Bake())
        return false;
    // The caller's current world is remembered here and made current again once the inner scope
    // has destroyed the scratch one.
    engine::World* previous = engine::World::Current();
    bool found = false;
    {
        engine::World scratch;
        engine::NavMesh::AddNavMeshData(data);
        engine::NavMeshHit hit;
        // The hit must also be within reach on the ground plane, height left out: with reach 1, a
        // hit off by 0.6 in x and 0.9 in z is about 1.08 away and fails.
        found = engine::NavMesh::SamplePosition(point, hit, reach) &&
                glm::length(glm::vec2(hit.position.x - point.x, hit.position.z - point.z)) <= reach;
    }
    if (previous)
        previous->MakeCurrent();
    return found;
}

} // namespace game
