#include "game/idle/IdleWorldNav.h"

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"

namespace game
{

std::shared_ptr<engine::NavMeshData> IdleWorldNavMesh(const IdleWorldAsset& world)
{
    engine::NavMeshGeometry geometry;
    geometry.AddBoxTop({world.floorMin.x, -0.5f, world.floorMin.y},
                       {world.floorMax.x, 0.0f, world.floorMax.y});
    return engine::NavMeshData::BuildOnFirstUse(std::move(geometry), engine::NavMeshBuildSettings{});
}

bool IsOnNavMesh(const std::shared_ptr<engine::NavMeshData>& data, const glm::vec3& point, float reach)
{
    if (!data || !data->Bake())
        return false;
    engine::World* previous = engine::World::Current();
    bool found = false;
    {
        engine::World scratch;
        engine::NavMesh::AddNavMeshData(data);
        engine::NavMeshHit hit;
        found = engine::NavMesh::SamplePosition(point, hit, reach) &&
                glm::length(glm::vec2(hit.position.x - point.x, hit.position.z - point.z)) <= reach;
    }
    if (previous)
        previous->MakeCurrent();
    return found;
}

} // namespace game
