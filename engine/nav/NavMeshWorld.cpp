#include "engine/nav/NavMeshWorld.h"

#include "engine/core/World.h"

#include <algorithm>
#include <utility>

namespace engine::detail
{
namespace
{
// Watches each world's data; the frame hook owns it, so an entry whose world died reads as
// expired (and a new world at the same address starts empty).
std::vector<std::pair<World*, std::weak_ptr<NavMeshWorld>>>& Registry()
{
    static std::vector<std::pair<World*, std::weak_ptr<NavMeshWorld>>> registry;
    return registry;
}

int& LastId()
{
    static int last = 0;
    return last;
}
} // namespace

NavMeshWorld* NavMeshWorld::Find(World& world)
{
    for (auto& [w, data] : Registry())
        if (w == &world)
            if (auto live = data.lock())
                return live.get();
    return nullptr;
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
    auto& registry = Registry();
    registry.erase(std::remove_if(registry.begin(), registry.end(),
                                  [&](const auto& entry)
                                  { return entry.first == &world || entry.second.expired(); }),
                   registry.end());
    auto data = std::make_shared<NavMeshWorld>();
    // The hook does nothing each frame; it only ties the data's life to the world's.
    world.AddStageHook(FrameStage::Render, [data] {});
    registry.emplace_back(&world, data);
    return *data;
}

int NavMeshWorld::Add(std::shared_ptr<const NavMeshData> data, std::string& error)
{
    const int id = LastId() + 1;
    std::unique_ptr<InstalledNavMesh> installed = InstalledNavMesh::Create(id, std::move(data), error);
    if (!installed)
        return 0;
    LastId() = id;
    m_Meshes.push_back(std::move(installed));
    return id;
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
