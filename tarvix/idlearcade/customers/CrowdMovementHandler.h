#pragma once
// Movement of a character walked by the crowd (engine/nav/CrowdAgent.h): the crowd moves it, so
// Move() has nothing to add; Rotate() turns it toward where it walks, and MoveToDestination gives
// the crowd its destination.
#include "input/IMovementHandler.h"

#include "engine/core/Handle.h"

namespace engine
{
class CrowdAgent;
}

namespace Tarvix::Tech::IdleArcade
{

class CrowdMovementHandler : public IMovementHandler
{
public:
    float CurrentSpeed() override;
    void Move() override {}
    void Rotate() override;
    void MoveToDestination(const glm::vec3& destination) override;

    // Editor-set.
    engine::Weak<engine::CrowdAgent> m_Agent;
    float m_RotationSpeed = 720.0f; // degrees per second
};

} // namespace Tarvix::Tech::IdleArcade
