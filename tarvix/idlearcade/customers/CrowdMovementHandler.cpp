/*
 * Derives speed and facing from the crowd agent's velocity and hands destinations to it; with the
 * agent gone, speed reads 0 and the other calls do nothing.
 */
#include "idlearcade/customers/CrowdMovementHandler.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/CrowdAgent.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Tarvix::Tech::IdleArcade
{
namespace
{
constexpr float MIN_TURNING_SPEED = 0.05f;
}

float CrowdMovementHandler::CurrentSpeed()
{
    const engine::CrowdAgent* agent = m_Agent.Get();
    return agent ? glm::length(agent->velocity()) : 0.0f;
}

void CrowdMovementHandler::Rotate()
{
    const engine::CrowdAgent* agent = m_Agent.Get();
    if (!agent)
        return;
    const glm::vec3 velocity = agent->velocity();
    const glm::vec2 flat(velocity.x, velocity.z);
    // Near standstill the velocity has no dependable direction, so the character keeps the facing
    // it had.
    if (glm::length(flat) < MIN_TURNING_SPEED)
        return;
    engine::Transform& transform = GetTransform();
    // Yaw is measured from +Z: velocity (1, 0, 0) gives atan2(1, 0), 90 degrees.
    const glm::quat wanted = glm::angleAxis(std::atan2(flat.x, flat.y), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat current = transform.Rotation();
    const float angle = glm::degrees(glm::angle(glm::inverse(current) * wanted));
    const float step = m_RotationSpeed * engine::Time::DeltaTime();
    // At 720 degrees per second a 0.02 s frame allows 14.4 degrees, so a 90-degree gap closes by
    // 0.16 of itself. Taking the target outright at the end prevents overshoot and a division by
    // zero.
    transform.SetRotation(angle <= step ? wanted : glm::slerp(current, wanted, step / angle));
}

void CrowdMovementHandler::MoveToDestination(const glm::vec3& destination)
{
    if (engine::CrowdAgent* agent = m_Agent.Get())
        agent->SetDestination(destination);
}

} // namespace Tarvix::Tech::IdleArcade
