/*
 * Keeps the navigation meshes installed in one world and finds the one nearest to a position. Add
 * either creates a mesh at once or, for data whose bake was postponed, only queues it in m_Unbaked
 * under a fresh id. The first call to Meshes, which NearestMesh makes too, bakes the queue and
 * moves the successes into m_Meshes. An id is therefore in at most one of the two lists, and
 * Remove and Contains look in both.
 */
#include "engine/nav/NavMeshWorld.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine::detail
{
namespace
{
constexpr const char* TAG = "NavMesh";

// One counter for all worlds, so an id is not reused in another world. It starts at 0 and the
// first id given out is 1, which leaves 0 free to mean "none".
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

// Creates the service when the world has none, whereas Find only looks and may return null.
NavMeshWorld& NavMeshWorld::Of(World& world)
{
    if (NavMeshWorld* found = Find(world))
        return *found;
    return WorldService<NavMeshWorld>::Install(world, std::make_shared<NavMeshWorld>(), FrameStage::Render);
}

const std::vector<std::unique_ptr<InstalledNavMesh>>& NavMeshWorld::Meshes() const
{
    BakeWaiting();
    return m_Meshes;
}

void NavMeshWorld::BakeWaiting() const
{
    if (m_Unbaked.empty())
        return;
    // The queue is emptied before any bake runs, so an entry that fails is not tried again on the
    // next query.
    const std::vector<Unbaked> waiting = std::move(m_Unbaked);
    m_Unbaked.clear();
    for (const Unbaked& entry : waiting)
    {
        const Status baked = entry.data->Bake();
        Result<std::unique_ptr<InstalledNavMesh>> installed =
            baked ? InstalledNavMesh::Create(entry.id, entry.data)
                  : baked.As<std::unique_ptr<InstalledNavMesh>>();
        // Add has already returned a successful id for this data, so the log is the only place
        // left to report the failure. Afterwards Contains is false for that id.
        if (!installed)
        {
            Log::Error(TAG, "the navigation data installed as #" + std::to_string(entry.id) +
                                " was baked for its first query: " + installed.Error() + "; it is removed");
            continue;
        }
        // Ids grow with installation: keep that order among meshes baked at once and before.
        const auto at = std::upper_bound(m_Meshes.begin(), m_Meshes.end(), entry.id,
                                         [](int id, const auto& mesh) { return id < mesh->Id(); });
        m_Meshes.insert(at, std::move(installed).Value());
    }
}

const InstalledNavMesh* NavMeshWorld::NearestMesh(const glm::vec3& position, NavPoint& point) const
{
    const InstalledNavMesh* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& mesh : Meshes())
    {
        NavPoint candidate;
        // Only the box given by the mesh's AgentExtents is searched, so a mesh farther away than
        // that is not considered.
        if (!mesh->Nearest(position, mesh->AgentExtents(), candidate))
            continue;
        const float d = glm::distance(candidate.position, position);
        // The strict comparison lets the lower id win a tie. `point` is written only for a new
        // best, so it is untouched when null is returned.
        if (d < bestDistance)
        {
            bestDistance = d;
            best = mesh.get();
            point = candidate;
        }
    }
    return best;
}

// `data` must not be null. The counter moves only when something is queued or installed, so a
// failed installation uses up no id.
Result<int> NavMeshWorld::Add(std::shared_ptr<const NavMeshData> data)
{
    const int id = LastId() + 1;
    if (data->BakeLeftForLater())
    {
        LastId() = id;
        m_Unbaked.push_back(Unbaked{id, std::move(data)});
        return Result<int>::Success(id);
    }
    Result<std::unique_ptr<InstalledNavMesh>> installed = InstalledNavMesh::Create(id, std::move(data));
    if (!installed)
        return installed.As<int>();
    LastId() = id;
    m_Meshes.push_back(std::move(installed).Value());
    return Result<int>::Success(id);
}

bool NavMeshWorld::Remove(int id)
{
    // Checked first, so removing data that is still waiting never bakes it.
    const auto waiting =
        std::find_if(m_Unbaked.begin(), m_Unbaked.end(), [&](const Unbaked& u) { return u.id == id; });
    if (waiting != m_Unbaked.end())
    {
        m_Unbaked.erase(waiting);
        return true;
    }
    auto it = std::find_if(m_Meshes.begin(), m_Meshes.end(), [&](const auto& m) { return m->Id() == id; });
    if (it == m_Meshes.end())
        return false;
    m_Meshes.erase(it);
    return true;
}

void NavMeshWorld::RemoveAll()
{
    m_Meshes.clear();
    m_Unbaked.clear();
}

// Reads the lists directly rather than through Meshes(), so asking does not trigger a bake. A
// waiting id counts as installed.
bool NavMeshWorld::Contains(int id) const
{
    return id != 0 &&
           (std::any_of(m_Meshes.begin(), m_Meshes.end(), [&](const auto& m) { return m->Id() == id; }) ||
            std::any_of(m_Unbaked.begin(), m_Unbaked.end(), [&](const Unbaked& u) { return u.id == id; }));
}

} // namespace engine::detail
