#pragma once
// Whether a navigation-mesh agent stands at its destination.
namespace engine
{
class NavMeshAgent;
}

namespace Tarvix::Tech
{

class NavigationUtility
{
public:
    // False while a path is pending or while more than the stopping distance is left; then true
    // without a path, and with one only when the agent is not moving at all.
    static bool HasAgentReachedDestination(const engine::NavMeshAgent& agent);
};

} // namespace Tarvix::Tech
