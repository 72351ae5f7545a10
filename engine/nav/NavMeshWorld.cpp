#include "engine/nav/NavMeshWorld.h"

#include "engine/core/World.h"
#include "engine/core/WorldService.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine::detail
{
namespace
{
int& LastId()
{
    static int last = 0;
    return last;
}
} // namespace

NavMeshWorld* NavMeshWorld::Find(World& world)
{
    return WorldService<NavMeshWorld>::Find(world);
}

NavMeshWorld* NavMeshWorld::FindCurrent()
{
    World* world = World::Current();
    return world ? Find(*world) : nullptr;
}

NavMeshWorld& NavMeshWorld::Of(World& world)
{
    if (NavMeshWorld* found = Find(world))
        return *found;
    return WorldService<NavMeshWorld>::Install(world, std::make_shared<NavMeshWorld>(), FrameStage::Render);
}

const InstalledNavMesh* NavMeshWorld::NearestMesh(const glm::vec3& position, NavPoint& point) const
{
    const InstalledNavMesh* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& mesh : m_Meshes)
    {
        NavPoint candidate;
        if (!mesh->Nearest(position, mesh->AgentExtents(), candidate))
            continue;
        const float d = glm::distance(candidate.position, position);
        if (d < bestDistance)
        {
            bestDistance = d;
            best = mesh.get();
            point = candidate;
        }
    }
    return best;
}

Result<int> NavMeshWorld::Add(std::shared_ptr<const NavMeshData> data)
{
    const int id = LastId() + 1;
    Result<std::unique_ptr<InstalledNavMesh>> installed = InstalledNavMesh::Create(id, std::move(data));
    if (!installed)
        return installed.As<int>();
    LastId() = id;
    m_Meshes.push_back(std::move(installed).Value());
    return Result<int>::Success(id);
}

bool NavMeshWorld::Remove(int id)
{
    auto it = std::find_if(m_Meshes.begin(), m_Meshes.end(), [&](const auto& m) { return m->Id() == id; });
    if (it == m_Meshes.end())
        return false;
    m_Meshes.erase(it);
    return true;
}

bool NavMeshWorld::Contains(int id) const
{
    return id != 0 &&
           std::any_of(m_Meshes.begin(), m_Meshes.end(), [&](const auto& m) { return m->Id() == id; });
}

} // namespace engine::detail
