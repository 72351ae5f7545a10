/*
 * Steers the agent directly from the input vector, which each call reads afresh through Input(). A
 * missing handler reads as a zero vector, so it stops moving and turning just as an idle finger
 * does. MoveToDestination ignores the input and gives the agent a target instead.
 */
#include "input/NavmeshBasedMovementHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Tarvix::Tech
{

glm::vec3 NavmeshBasedMovementHandler::Input() const
{
    IInputHandler* input = m_InputHandler.Get();
    return input ? input->SwipeScaledDelta() : glm::vec3(0.0f);
}

float NavmeshBasedMovementHandler::CurrentSpeed()
{
    // The bare input length, without m_MoveSpeed or frame time: an input of (3, 0, 4) gives 5.
    return glm::length(Input());
}

void NavmeshBasedMovementHandler::Move()
{
    const glm::vec3 v = Input();
    engine::NavMeshAgent* agent = m_Agent.Get();
    if (v == glm::vec3(0.0f) || !agent)
        return;
    agent->Move(v * engine::Time::DeltaTime() * m_MoveSpeed);
}

void NavmeshBasedMovementHandler::Rotate()
{
    const glm::vec3 v = Input();
    engine::NavMeshAgent* agent = m_Agent.Get();
    if (v == glm::vec3(0.0f) || !agent)
        return;
    engine::Transform& transform = agent->GetSceneObject().GetTransform();
    const glm::quat current = transform.Rotation();
    // The zero test above must stay ahead of this, since a zero vector has no direction to
    // normalize.
    const glm::quat target = glm::quatLookAtLH(glm::normalize(v), glm::vec3(0.0f, 1.0f, 0.0f));
    // The inverse of the current rotation times the target is the turn still to make; its angle is
    // compared in degrees because m_RotationSpeed is in degrees.
    const float between = glm::degrees(glm::angle(glm::normalize(glm::inverse(current) * target)));
    const float step = m_RotationSpeed * engine::Time::DeltaTime();
    // A step that covers the rest lands exactly on the target, and a zero angle never reaches the
    // division below.
    if (between <= step || between <= 0.0f)
    {
        transform.SetRotation(target);
        return;
    }
    // At 1000 degrees per second a frame of 0.016 s allows 16 degrees; with 64 to go the slerp
    // covers 16 / 64, a quarter of the turn.
    transform.SetRotation(glm::slerp(current, target, step / between));
}

void NavmeshBasedMovementHandler::MoveToDestination(const glm::vec3& destination)
{
    if (engine::NavMeshAgent* agent = m_Agent.Get())
        agent->SetDestination(destination);
}

} // namespace Tarvix::Tech
