#include "engine/nav/CrowdAgent.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavCrowd.h"

namespace engine
{

void CrowdAgent::OnEnable()
{
    NavCrowd::Of(GetWorld()).Join(*this);
}

void CrowdAgent::OnDisable()
{
    // The crowd may already be gone with its world.
    if (NavCrowd* crowd = NavCrowd::Find(GetWorld()))
        crowd->Leave(*this);
    m_Crowd = nullptr;
    m_Index = -1;
}

bool CrowdAgent::SetDestination(const glm::vec3& target)
{
    m_Destination = target;
    m_HasDestination = true;
    m_Pending = true;
    m_Remaining = glm::distance(GetTransform().Position(), target);
    return m_Crowd && m_Crowd->SendDestination(*this);
}

void CrowdAgent::ResetPath()
{
    if (m_Crowd)
        m_Crowd->Stop(*this);
    m_HasDestination = false;
    m_Pending = false;
}

void CrowdAgent::Warp(const glm::vec3& position)
{
    // The crowd sees the moved transform and places the agent there on its next step.
    GetTransform().SetPosition(position);
}

bool CrowdAgent::HasReachedDestination() const
{
    if (pathPending())
        return false;
    if (remainingDistance() > stoppingDistance)
        return false;
    return !hasPath() || glm::dot(velocity(), velocity()) == 0.0f;
}

} // namespace engine
