/*
 * Combines an agent's path state, distance left and velocity into one arrival test.
 */
#include "input/NavigationUtility.h"

#include "engine/nav/NavMeshAgent.h"

namespace Tarvix::Tech
{

bool NavigationUtility::HasAgentReachedDestination(const engine::NavMeshAgent& agent)
{
    if (agent.pathPending())
        return false;
    if (agent.remainingDistance() > agent.stoppingDistance)
        return false;
    if (!agent.hasPath())
        return true;
    // The comparison is exact: an agent with a path that still drifts at 0.01 has not arrived.
    return agent.velocity() == glm::vec3(0.0f);
}

} // namespace Tarvix::Tech
