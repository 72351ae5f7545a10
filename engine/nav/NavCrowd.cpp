/*
 * Keeps the enabled agents and the Detour crowd in step. An agent's m_Index is its slot in that
 * crowd, or -1 while it is not placed, and its destination is stored on the agent itself, so the
 * Detour crowd can be dropped and rebuilt without losing it. Update places agents, steps Detour
 * and reads the results back; SetDestination can also place an agent between steps. Join and Leave
 * change m_Members, so they must not run inside Update's loops.
 */
#include "engine/nav/NavCrowd.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/nav/CrowdAgent.h"
#include "engine/nav/NavMeshWorld.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

namespace engine
{
namespace
{
constexpr float MIN_CROWD_RADIUS = 0.5f;
// Compared with a squared distance, so it stands for a move of 0.0001 units.
constexpr float MOVED_EPSILON_SQUARED = 1e-8f;
const char* LOG_TAG = "NavCrowd";

glm::vec3 Vec(const float* v)
{
    return {v[0], v[1], v[2]};
}

// The states a request passes through before Detour has a path for it.
bool IsPending(unsigned char targetState)
{
    return targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Along the corners Detour keeps (up to four), then straight on to the corridor's end.
float RemainingAlongCorners(const dtCrowdAgent& agent)
{
    const glm::vec3 end = Vec(agent.corridor.getTarget());
    glm::vec3 from = Vec(agent.npos);
    float distance = 0.0f;
    for (int i = 0; i < agent.ncorners; ++i)
    {
        const glm::vec3 corner = Vec(&agent.cornerVerts[i * 3]);
        distance += glm::distance(from, corner);
        from = corner;
        // This corner is the target itself, so the sum is complete: from (0,0,0) over (3,0,0) to
        // an end corner at (3,0,4) gives 3 + 4 = 7.
        if (agent.cornerFlags[i] & DT_STRAIGHTPATH_END)
            return distance;
    }
    return distance + glm::distance(from, end);
}
} // namespace

struct NavCrowd::Impl
{
    World* world = nullptr;
    dtCrowd* crowd = nullptr;
    // Borrowed from the installed data and dangling once that is removed, so meshId is checked
    // with Contains before this is used.
    const detail::InstalledNavMesh* mesh = nullptr;
    int meshId = 0;
    bool warnedFull = false;

    detail::NavMeshWorld* Meshes() const
    {
        // A crowd constructed directly, not through Of, has no world and follows the current one.
        return world ? detail::NavMeshWorld::Find(*world) : detail::NavMeshWorld::FindCurrent();
    }
};

NavCrowd& NavCrowd::Of(World& world)
{
    if (NavCrowd* found = Find(world))
        return *found;
    auto crowd = std::make_shared<NavCrowd>();
    crowd->m_Impl->world = &world;
    return WorldService<NavCrowd>::Install(world, std::move(crowd), FrameStage::AfterRoutines,
                                           [](NavCrowd& c) { c.Update(Time::DeltaTime()); });
}

NavCrowd* NavCrowd::Find(World& world)
{
    return WorldService<NavCrowd>::Find(world);
}

NavCrowd::NavCrowd() : m_Impl(std::make_unique<Impl>()) {}

NavCrowd::~NavCrowd()
{
    // Agents may outlive the crowd; with m_Crowd null, their later calls do not reach it.
    for (CrowdAgent* agent : m_Members)
    {
        agent->m_Index = -1;
        agent->m_Crowd = nullptr;
    }
    DropCrowd();
}

// The pointer goes stale when the crowd is dropped, as by SetCapacity or after its data is
// removed.
dtCrowd* NavCrowd::DetourCrowd() const
{
    return m_Impl->crowd;
}

int NavCrowd::PlacedAgentCount() const
{
    return static_cast<int>(std::count_if(m_Members.begin(), m_Members.end(),
                                          [](const CrowdAgent* agent) { return agent->m_Index >= 0; }));
}

void NavCrowd::SetCapacity(int maxAgents)
{
    m_Capacity = std::max(1, maxAgents);
    DropCrowd(); // placed again, in the larger crowd, on the next step
}

// Only registers the agent; the next Update or SetDestination places it.
void NavCrowd::Join(CrowdAgent& agent)
{
    agent.m_Crowd = this;
    agent.m_Index = -1;
    m_Members.push_back(&agent);
}

void NavCrowd::Leave(CrowdAgent& agent)
{
    // Done while m_Index still names the slot, so that Detour frees it for another agent.
    Unplace(agent);
    agent.m_Crowd = nullptr;
    m_Members.erase(std::remove(m_Members.begin(), m_Members.end(), &agent), m_Members.end());
}

void NavCrowd::DropCrowd()
{
    // The indices belong to the crowd being freed; destinations stay, and Place sends them again.
    for (CrowdAgent* agent : m_Members)
        agent->m_Index = -1;
    if (m_Impl->crowd)
        dtFreeCrowd(m_Impl->crowd);
    m_Impl->crowd = nullptr;
    m_Impl->mesh = nullptr;
    m_Impl->meshId = 0;
}

// `near` matters only when a new crowd is made; a crowd on data that is still installed is kept
// wherever `near` lies. Otherwise the old crowd is dropped, which resets m_Index of every member.
bool NavCrowd::EnsureMesh(const glm::vec3& near)
{
    detail::NavMeshWorld* meshes = m_Impl->Meshes();
    if (m_Impl->crowd && meshes && meshes->Contains(m_Impl->meshId))
        return true;
    DropCrowd();
    detail::NavPoint point;
    const detail::InstalledNavMesh* mesh = meshes ? meshes->NearestMesh(near, point) : nullptr;
    if (!mesh)
        return false;
    // Detour takes the largest agent radius once, at init: radii 0.3 and 0.8 give 0.8, while 0.3
    // alone gives the minimum of 0.5.
    float radius = MIN_CROWD_RADIUS;
    for (const CrowdAgent* agent : m_Members)
        radius = std::max(radius, agent->radius);
    dtCrowd* crowd = dtAllocCrowd();
    if (!crowd || !crowd->init(m_Capacity, radius, mesh->DetourMesh()))
    {
        Log::Error(LOG_TAG, "the crowd could not be made over the navigation mesh");
        dtFreeCrowd(crowd);
        return false;
    }
    // Half Detour's default samples per agent: steering stays smooth in a shop's crowd at half
    // the cost of the step.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = AVOIDANCE_DIVISIONS;
    avoidance.adaptiveRings = AVOIDANCE_RINGS;
    avoidance.adaptiveDepth = AVOIDANCE_DEPTH;
    // Agents use slot 0 because Place leaves obstacleAvoidanceType at zero.
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    m_Impl->crowd = crowd;
    m_Impl->mesh = mesh;
    m_Impl->meshId = mesh->Id();
    return true;
}

bool NavCrowd::Place(CrowdAgent& agent)
{
    Transform& transform = agent.GetTransform();
    const glm::vec3 position = transform.Position();
    if (!EnsureMesh(position))
        return false;
    detail::NavPoint point;
    // An agent too far from the mesh keeps its transform and is tried again on each Update.
    if (!m_Impl->mesh->Nearest(position, m_Impl->mesh->AgentExtents(), point))
        return false;
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.speed;
    // A radius of 0.5 gives a query range of 4 units, and 15 for path optimization below.
    params.collisionQueryRange = agent.radius * COLLISION_QUERY_RADII;
    params.pathOptimizationRange = agent.radius * 30.0f;
    params.separationWeight = agent.separationWeight;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS |
                         DT_CROWD_OPTIMIZE_TOPO;
    // Detour ignores the weight unless this flag is set.
    if (agent.separationWeight > 0.0f)
        params.updateFlags |= DT_CROWD_SEPARATION;
    const int index = m_Impl->crowd->addAgent(&point.position.x, &params);
    if (index < 0)
    {
        // Logged once, since Update retries an unplaced agent every frame.
        if (!m_Impl->warnedFull)
            Log::Warning(LOG_TAG, "the crowd is full (" + std::to_string(m_Capacity) +
                                      " agents): an agent stands where it is until one leaves");
        m_Impl->warnedFull = true;
        return false;
    }
    // Set before SendDestination below, which would otherwise call Place again.
    agent.m_Index = index;
    transform.SetPosition(point.position);
    // Read back from the transform, because Update compares this with what Position() returns.
    agent.m_Written = transform.Position();
    agent.m_Velocity = glm::vec3(0.0f);
    if (agent.m_HasDestination)
        SendDestination(agent);
    return true;
}

void NavCrowd::Unplace(CrowdAgent& agent)
{
    if (agent.m_Index >= 0 && m_Impl->crowd)
        m_Impl->crowd->removeAgent(agent.m_Index);
    agent.m_Index = -1;
}

bool NavCrowd::SendDestination(CrowdAgent& agent)
{
    if (agent.m_Index < 0 && !Place(agent))
        return false;
    // If the data was removed since the last step, this may build a new crowd and leave m_Index at
    // -1. requestMoveTarget then returns false, and the next Update places the agent and sends the
    // destination.
    if (!EnsureMesh(agent.GetTransform().Position()))
        return false;
    detail::NavPoint target;
    // A target off the mesh is replaced by the nearest point on it; the small box is tried first.
    if (!m_Impl->mesh->Nearest(agent.m_Destination, m_Impl->mesh->AgentExtents(), target) &&
        !m_Impl->mesh->NearestAnywhere(agent.m_Destination, target))
        return false;
    // Holds until ReadBack sees a path, so HasReachedDestination does not judge by an old
    // distance.
    agent.m_Pending = true;
    return m_Impl->crowd->requestMoveTarget(agent.m_Index, target.polygon, &target.position.x);
}

void NavCrowd::Stop(CrowdAgent& agent)
{
    if (agent.m_Index >= 0 && m_Impl->crowd)
        m_Impl->crowd->resetMoveTarget(agent.m_Index);
    agent.m_HasDestination = false;
    agent.m_Pending = false;
    agent.m_Remaining = 0.0f;
}

// Needs a placed agent and a live crowd. Agents without a destination are written too, since they
// remain in the simulation.
void NavCrowd::ReadBack(CrowdAgent& agent)
{
    const dtCrowdAgent& detour = *m_Impl->crowd->getAgent(agent.m_Index);
    Transform& transform = agent.GetTransform();
    transform.SetPosition(Vec(detour.npos));
    agent.m_Written = transform.Position();
    agent.m_Velocity = Vec(detour.vel);
    if (!agent.m_HasDestination)
        return;
    agent.m_Pending = IsPending(detour.targetState);
    // NONE while a destination is set means that Detour holds no request for it, so the agent
    // gives it up as it does after a failure.
    if (detour.targetState == DT_CROWDAGENT_TARGET_FAILED || detour.targetState == DT_CROWDAGENT_TARGET_NONE)
    {
        Stop(agent);
        return;
    }
    if (agent.m_Pending)
        return;
    agent.m_Remaining = RemainingAlongCorners(detour);
    // A stoppingDistance of 0 still stops at 0.1; one of 2 stops at 2. Stop also clears the path,
    // so hasPath() turns false on arrival.
    if (agent.m_Remaining <= std::max(agent.stoppingDistance, CrowdAgent::ARRIVAL_TOLERANCE))
        Stop(agent);
}

void NavCrowd::Update(float deltaSeconds)
{
    if (m_Members.empty())
        return;
    // Data removed since the last step: every agent stands until it is placed on other data.
    detail::NavMeshWorld* meshes = m_Impl->Meshes();
    if (m_Impl->crowd && (!meshes || !meshes->Contains(m_Impl->meshId)))
        DropCrowd();
    for (CrowdAgent* agent : m_Members)
    {
        // Other code moved the transform: the slot is given up and, in the same pass, a new one is
        // taken at the new position.
        if (agent->m_Index >= 0 &&
            glm::dot(agent->GetTransform().Position() - agent->m_Written,
                     agent->GetTransform().Position() - agent->m_Written) > MOVED_EPSILON_SQUARED)
            Unplace(*agent);
        if (agent->m_Index < 0)
            Place(*agent);
    }
    // Still null when no member found a mesh to stand on.
    if (!m_Impl->crowd)
        return;
    if (deltaSeconds > 0.0f)
        m_Impl->crowd->update(deltaSeconds, nullptr);
    for (CrowdAgent* agent : m_Members)
        if (agent->m_Index >= 0)
            ReadBack(*agent);
}

} // namespace engine
