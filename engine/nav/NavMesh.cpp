#include "engine/nav/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshWorld.h"

#include <cmath>
#include <limits>

namespace engine
{
namespace
{
constexpr const char* TAG = "NavMesh";
constexpr int MAX_PATH_POLYGONS = 2048;
constexpr int MAX_CORNERS = 512;

using detail::InstalledNavMesh;
using detail::NavMeshWorld;
using detail::NavPoint;

float HorizontalDistance(const glm::vec3& a, const glm::vec3& b)
{
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Where the path should end on `mesh`, and whether that counts as the target itself: a target
// within the margin that the bake keeps from edges and walls is one the agent can reach.
NavPoint PathEnd(const InstalledNavMesh& mesh, const glm::vec3& target, bool& onMesh)
{
    NavPoint end;
    const float reach = mesh.EdgeMargin() + 0.5f * mesh.Settings().cellSize;
    const glm::vec3 box = mesh.AgentExtents();
    const bool found = mesh.Nearest(target, box, end);
    onMesh = found && HorizontalDistance(end.position, target) <= reach;
    if (onMesh)
        return end;
    if (!found)
        return mesh.NearestAnywhere(target, end) ? end : NavPoint{};
    // The nearest point anywhere lies no farther than the one found (give or take the climb that
    // Detour forgives over a polygon): only a box that size needs searching, often the one searched.
    const float d = glm::distance(end.position, target);
    const glm::vec3 nearer(d, d + mesh.Settings().agentMaxClimb, d);
    if (glm::all(glm::lessThanEqual(nearer, box)))
        return end;
    NavPoint closer;
    return mesh.Nearest(target, nearer, closer) ? closer : end;
}
} // namespace

bool NavMeshDataInstance::Valid() const
{
    const detail::NavMeshWorld* world = detail::NavMeshWorld::FindCurrent();
    return world && world->Contains(id);
}

void NavMeshDataInstance::Remove()
{
    NavMesh::RemoveNavMeshData(*this);
}

namespace NavMesh
{

NavMeshDataInstance AddNavMeshData(const std::shared_ptr<NavMeshData>& data)
{
    if (!data)
    {
        Log::Warning(TAG, "AddNavMeshData: the data is missing (nullptr); nothing is installed");
        return {};
    }
    World* world = World::Current();
    if (!world)
    {
        Log::Error(TAG, "AddNavMeshData: there is no current world; nothing is installed");
        return {};
    }
    // Only the input is checked here: a bake left for later runs on the first query.
    if (const Status checked = data->CheckInput(); !checked)
    {
        Log::Error(TAG, "AddNavMeshData: " + checked.Error() + "; nothing is installed");
        return {};
    }
    NavMeshDataInstance instance;
    const Result<int> added = NavMeshWorld::Of(*world).Add(data);
    if (added)
        instance.id = added.Value();
    else
        Log::Error(TAG, "AddNavMeshData: " + added.Error());
    return instance;
}

void RemoveNavMeshData(NavMeshDataInstance& instance)
{
    // A handle from another world, or one already removed, removes nothing here.
    if (NavMeshWorld* world = NavMeshWorld::FindCurrent())
        world->Remove(instance.id);
    instance.id = 0;
}

void RemoveAllNavMeshData()
{
    if (NavMeshWorld* world = NavMeshWorld::FindCurrent())
        world->RemoveAll();
}

int InstalledCount()
{
    const NavMeshWorld* world = NavMeshWorld::FindCurrent();
    return world ? world->Count() : 0;
}

bool SamplePosition(const glm::vec3& position, NavMeshHit& hit, float maxDistance)
{
    hit = NavMeshHit{};
    const NavMeshWorld* world = NavMeshWorld::FindCurrent();
    if (!world || !(maxDistance > 0.0f) || !std::isfinite(maxDistance))
        return false;
    const glm::vec3 extents(maxDistance);
    for (const auto& mesh : world->Meshes())
    {
        NavPoint point;
        if (!mesh->Nearest(position, extents, point))
            continue;
        // The query searches a box; the answer must lie within the sphere.
        const float d = glm::distance(point.position, position);
        if (d <= maxDistance && (!hit.hit || d < hit.distance))
        {
            hit.position = point.position;
            hit.distance = d;
            hit.hit = true;
        }
    }
    return hit.hit;
}

bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path)
{
    path.corners.clear(); // its storage is kept for the next path
    path.complete = false;
    const NavMeshWorld* world = NavMeshWorld::FindCurrent();
    if (!world)
        return false;
    NavPoint start;
    const InstalledNavMesh* mesh = world->NearestMesh(from, start);
    if (!mesh)
        return false;
    bool targetOnMesh = false;
    NavPoint end = PathEnd(*mesh, to, targetOnMesh);
    if (end.polygon == 0)
        return false;

    const dtNavMeshQuery& query = mesh->Query();
    dtPolyRef polygons[MAX_PATH_POLYGONS];
    int polygonCount = 0;
    dtStatus status = query.findPath(start.polygon, end.polygon, &start.position.x, &end.position.x,
                                     &mesh->Filter(), polygons, &polygonCount, MAX_PATH_POLYGONS);
    if (dtStatusFailed(status) || polygonCount == 0)
        return false;
    bool reached = polygons[polygonCount - 1] == end.polygon && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (!reached)
    {
        // Stop at the point of the last reachable polygon nearest to the target.
        float closest[3];
        if (dtStatusFailed(query.closestPointOnPoly(polygons[polygonCount - 1], &to.x, closest, nullptr)))
            return false;
        end.position = glm::vec3(closest[0], closest[1], closest[2]);
    }

    float corners[MAX_CORNERS * 3];
    int cornerCount = 0;
    status = query.findStraightPath(&start.position.x, &end.position.x, polygons, polygonCount, corners,
                                    nullptr, nullptr, &cornerCount, MAX_CORNERS);
    if (dtStatusFailed(status) || cornerCount == 0)
        return false;
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL))
        reached = false;
    path.corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.complete = reached && targetOnMesh;
    return true;
}

} // namespace NavMesh
} // namespace engine
