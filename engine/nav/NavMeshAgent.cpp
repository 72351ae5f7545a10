/*
 * Moves an agent along a planned list of corners, or slides it over the mesh surface by an offset.
 * SetDestination fills m_Path and points m_NextCorner at the first corner ahead; Update walks from
 * the transform's current position toward that corner and clears both once the last one is
 * reached. Move changes only the transform, so a path in progress continues from wherever the
 * agent ended up. An empty corner list means no path.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshWorld.h"

#include <algorithm>
#include <limits>

namespace engine
{
namespace
{
constexpr int MAX_VISITED = 16;
constexpr float CORNER_SNAP = 1e-3f; // so rounding never leaves the agent a hair short of a corner

using detail::InstalledNavMesh;
using detail::NavPoint;

// The installed mesh under `position` and the point on it.
const InstalledNavMesh* MeshUnder(const glm::vec3& position, NavPoint& point)
{
    const detail::NavMeshWorld* world = detail::NavMeshWorld::FindCurrent();
    if (!world)
        return nullptr;
    // `point` is meaningful only when a mesh comes back, so callers test the pointer first. The
    // search may also run bakes that were left waiting.
    return world->NearestMesh(position, point);
}
} // namespace

bool NavMeshAgent::SetDestination(const glm::vec3& target)
{
    // Stored before planning, so destination() reports the target even when no path is found.
    m_Destination = target;
    m_NextCorner = 1; // corner 0 is where the agent stands
    if (!NavMesh::CalculatePath(GetTransform().Position(), target, m_Path))
    {
        ResetPath();
        return false;
    }
    // With fewer than two corners there is no leg to walk; clearing makes hasPath() false although
    // the call still succeeds.
    if (m_Path.corners.size() < 2)
        ResetPath(); // already there
    return true;
}

void NavMeshAgent::ResetPath()
{
    m_Path = NavMeshPath{};
    m_NextCorner = 0;
    m_Velocity = glm::vec3(0.0f);
}

float NavMeshAgent::remainingDistance() const
{
    if (!hasPath())
        return 0.0f;
    float distance = 0.0f;
    glm::vec3 from = GetTransform().Position();
    for (std::size_t i = m_NextCorner; i < m_Path.corners.size(); ++i)
    {
        distance += glm::distance(from, m_Path.corners[i]);
        from = m_Path.corners[i];
    }
    return distance;
}

bool NavMeshAgent::isOnNavMesh() const
{
    NavPoint point;
    return MeshUnder(GetTransform().Position(), point) != nullptr;
}

bool NavMeshAgent::Move(const glm::vec3& offset)
{
    Transform& transform = GetTransform();
    NavPoint start;
    const InstalledNavMesh* mesh = MeshUnder(transform.Position(), start);
    if (!mesh)
        return false;
    // The offset is applied to the point on the mesh, not to the transform, so an agent slightly
    // above the surface is brought back onto it.
    const glm::vec3 wanted = start.position + offset;
    float result[3];
    dtPolyRef visited[MAX_VISITED];
    int visitedCount = 0;
    const dtNavMeshQuery& query = mesh->Query();
    if (dtStatusFailed(query.moveAlongSurface(start.polygon, &start.position.x, &wanted.x, &mesh->Filter(),
                                              result, visited, &visitedCount, MAX_VISITED)) ||
        visitedCount == 0)
        return false;
    // The move runs in the plane; the ground's height comes from the polygon it ended on.
    float height = result[1];
    if (dtStatusSucceed(query.getPolyHeight(visited[visitedCount - 1], result, &height)))
        result[1] = height;
    transform.SetPosition(glm::vec3(result[0], result[1], result[2]));
    return true;
}

void NavMeshAgent::Update()
{
    // Cleared first, so each early return below reports an agent standing still.
    m_Velocity = glm::vec3(0.0f);
    const float delta = GetWorld().GetTime().deltaTime;
    if (!hasPath() || isStopped || delta <= 0.0f || speed <= 0.0f)
        return;
    Transform& transform = GetTransform();
    const glm::vec3 start = transform.Position();
    // At speed 3.5 and a delta of 0.1 the step is 0.35; with 2.2 left and a stoppingDistance of 2
    // it is cut to 0.2.
    float step = std::min(speed * delta, remainingDistance() - stoppingDistance);
    if (step <= 0.0f)
        return;
    glm::vec3 position = start;
    while (step > 0.0f && m_NextCorner < m_Path.corners.size())
    {
        const glm::vec3 corner = m_Path.corners[m_NextCorner];
        const float toCorner = glm::distance(position, corner);
        // A step of 0.5 with a corner 0.3 ahead finishes that leg and carries 0.2 into the next. A
        // corner at zero distance also lands here, so the division below never has a zero divisor.
        if (toCorner <= step + CORNER_SNAP)
        {
            position = corner;
            step = std::max(0.0f, step - toCorner);
            ++m_NextCorner;
        }
        else
        {
            position += (corner - position) * (step / toCorner);
            step = 0.0f;
        }
    }
    transform.SetPosition(position);
    // Straight-line displacement, so it falls below `speed` in a frame that rounds a corner.
    m_Velocity = (position - start) / delta;
    if (m_NextCorner >= m_Path.corners.size())
    {
        m_Path = NavMeshPath{}; // arrived: the velocity of the last step stays for this frame
        m_NextCorner = 0;
    }
}

} // namespace engine
