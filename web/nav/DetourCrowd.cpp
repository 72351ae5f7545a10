// Detour's crowd in the browser build, run by the navigation library's own crowd (nav-crowd.js):
// engine/nav/NavCrowd.cpp makes the same calls on every build. Only the calls the engine makes are
// here. The agents the engine reads are a mirror, refreshed from the library when asked for.
#include "NavBridge.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <new>

namespace
{
// The parameter blocks as nav-crowd.js takes them: ten numbers each, in these orders.
void Pack(const dtObstacleAvoidanceParams& p, float* n)
{
    // Unpack reads the same order, so a change here has to be made there and in the script as
    // well. The small integers travel as floats.
    const float values[] = {p.velBias,
                            p.weightDesVel,
                            p.weightCurVel,
                            p.weightSide,
                            p.weightToi,
                            p.horizTime,
                            static_cast<float>(p.gridSize),
                            static_cast<float>(p.adaptiveDivs),
                            static_cast<float>(p.adaptiveRings),
                            static_cast<float>(p.adaptiveDepth)};
    for (int i = 0; i < 10; ++i)
        n[i] = values[i];
}

// The last four must lie within 0 to 255, because converting a float outside that range to
// unsigned char is undefined.
dtObstacleAvoidanceParams Unpack(const float* n)
{
    dtObstacleAvoidanceParams p{};
    p.velBias = n[0];
    p.weightDesVel = n[1];
    p.weightCurVel = n[2];
    p.weightSide = n[3];
    p.weightToi = n[4];
    p.horizTime = n[5];
    p.gridSize = static_cast<unsigned char>(n[6]);
    p.adaptiveDivs = static_cast<unsigned char>(n[7]);
    p.adaptiveRings = static_cast<unsigned char>(n[8]);
    p.adaptiveDepth = static_cast<unsigned char>(n[9]);
    return p;
}

// Agent parameters only travel toward the library, so this block has no Unpack to match. The
// caller's buffer must hold ten floats; nothing checks it.
void Pack(const dtCrowdAgentParams& p, float* n)
{
    const float values[] = {p.radius,
                            p.height,
                            p.maxAcceleration,
                            p.maxSpeed,
                            p.collisionQueryRange,
                            p.pathOptimizationRange,
                            p.separationWeight,
                            static_cast<float>(p.updateFlags),
                            static_cast<float>(p.obstacleAvoidanceType),
                            static_cast<float>(p.queryFilterType)};
    for (int i = 0; i < 10; ++i)
        n[i] = values[i];
}
} // namespace

dtCrowd* dtAllocCrowd()
{
    // Returns null when memory runs out instead of throwing, so the caller has to check the
    // result.
    return new (std::nothrow) dtCrowd;
}

void dtFreeCrowd(dtCrowd* crowd)
{
    delete crowd;
}

// The members the library keeps on its side stay unset here; the mirror of the agents is ours.
dtCrowd::dtCrowd() : m_maxAgents(0), m_agents(nullptr) {}

dtCrowd::~dtCrowd()
{
    // The library is told by address which crowd is meant, so it must drop this one before the
    // memory can be reused for another.
    tarvix_nav_forget(this);
    delete[] m_agents;
}

// May be called again on the same crowd: the library's side and the old mirror are dropped first,
// which ends the life of pointers handed out earlier by getAgent.
bool dtCrowd::init(const int maxAgents, const float maxAgentRadius, dtNavMesh* nav)
{
    tarvix_nav_forget(this);
    delete[] m_agents;
    // The trailing parentheses zero the agents, so they read as inactive until the first refresh.
    m_agents = new dtCrowdAgent[static_cast<std::size_t>(maxAgents)]();
    m_maxAgents = maxAgents;
    float avoidance[10];
    if (!tarvix_nav_crowd_init(this, maxAgents, maxAgentRadius, nav, avoidance))
        return false;
    // The library hands back one set of avoidance values, and all slots start out with it.
    for (dtObstacleAvoidanceParams& params : m_obstacleQueryParams)
        params = Unpack(avoidance);
    return true;
}

void dtCrowd::setObstacleAvoidanceParams(const int idx, const dtObstacleAvoidanceParams* params)
{
    if (idx < 0 || idx >= DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS)
        return;
    // Kept on this side as well, so getObstacleAvoidanceParams can answer without asking the
    // library.
    m_obstacleQueryParams[idx] = *params;
    float numbers[10];
    Pack(*params, numbers);
    tarvix_nav_crowd_set_avoidance(this, idx, numbers);
}

const dtObstacleAvoidanceParams* dtCrowd::getObstacleAvoidanceParams(const int idx) const
{
    return idx >= 0 && idx < DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS ? &m_obstacleQueryParams[idx] : nullptr;
}

int dtCrowd::addAgent(const float* pos, const dtCrowdAgentParams* params)
{
    float numbers[10];
    Pack(*params, numbers);
    const int idx = tarvix_nav_crowd_add(this, pos, numbers);
    // getAgent does not refresh params, so they are stored here. An index outside the range, such
    // as a negative one, leaves the mirror alone and is returned as it came.
    if (idx >= 0 && idx < m_maxAgents)
        m_agents[idx].params = *params;
    return idx;
}

void dtCrowd::removeAgent(const int idx)
{
    // The mirror is not touched; the agent's entry changes only at the next getAgent for this
    // index.
    if (idx >= 0 && idx < m_maxAgents)
        tarvix_nav_crowd_remove(this, idx);
}

bool dtCrowd::requestMoveTarget(const int idx, dtPolyRef ref, const float* pos)
{
    // The range check comes first, so a bad index gives false and never reaches the library.
    return idx >= 0 && idx < m_maxAgents && tarvix_nav_crowd_request_target(this, idx, ref, pos);
}

bool dtCrowd::resetMoveTarget(const int idx)
{
    return idx >= 0 && idx < m_maxAgents && tarvix_nav_crowd_reset_target(this, idx);
}

void dtCrowd::update(const float dt, dtCrowdAgentDebugInfo*)
{
    // Moves the agents on the library's side only. A pointer from getAgent keeps its old values
    // until getAgent is called again, and the debug info is left unfilled.
    tarvix_nav_crowd_update(this, dt);
}

// The returned pointer leads into the mirror. It holds a snapshot that the next call for the same
// index overwrites, and it is valid until init runs again or the crowd is destroyed.
const dtCrowdAgent* dtCrowd::getAgent(const int idx)
{
    if (idx < 0 || idx >= m_maxAgents)
        return nullptr;
    // Position, velocity and target take three floats each, and four corners of three make twelve
    // more: 9 + 12 = 21. The eight bytes are four single values followed by one flag for each
    // corner.
    float numbers[21];
    unsigned char bytes[8];
    tarvix_nav_crowd_agent(this, idx, numbers, bytes);
    dtCrowdAgent& agent = m_agents[idx];
    dtVcopy(agent.npos, &numbers[0]);
    dtVcopy(agent.vel, &numbers[3]);
    agent.corridor.setCorridor(&numbers[6], nullptr, 0);
    // All corner slots are copied whatever the count is; only the first ncorners of them mean
    // anything.
    for (int i = 0; i < DT_CROWDAGENT_MAX_CORNERS * 3; ++i)
        agent.cornerVerts[i] = numbers[9 + i];
    agent.active = bytes[0] != 0;
    agent.state = bytes[1];
    agent.targetState = bytes[2];
    agent.ncorners = bytes[3];
    for (int i = 0; i < DT_CROWDAGENT_MAX_CORNERS; ++i)
        agent.cornerFlags[i] = bytes[4 + i];
    return &agent;
}

// What the mirror's agents hold of Detour's helpers: only the corridor's end.
dtPathCorridor::dtPathCorridor() : m_path(nullptr), m_npath(0), m_maxPath(0)
{
    dtVset(m_pos, 0.0f, 0.0f, 0.0f);
    dtVset(m_target, 0.0f, 0.0f, 0.0f);
}

// m_path stays null, since setCorridor ignores the path it is given, so there is nothing to free.
dtPathCorridor::~dtPathCorridor() = default;

void dtPathCorridor::setCorridor(const float* target, const dtPolyRef*, const int)
{
    dtVcopy(m_target, target);
}

// The crowd and its agents contain these types as members, so their constructors and destructors
// have to exist for the program to link, although nothing here uses them.
dtLocalBoundary::dtLocalBoundary() = default;
dtLocalBoundary::~dtLocalBoundary() = default;
dtPathQueue::dtPathQueue() = default;
dtPathQueue::~dtPathQueue() = default;
