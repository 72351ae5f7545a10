#pragma once
// Drives a navigation-mesh agent from the input handler's swipe vector: a relative move of
// vector x frame time x m_MoveSpeed (the agent slides along the mesh's edges), and a turn toward
// the vector of at most m_RotationSpeed degrees a second. A zero vector leaves the agent alone.
#include "input/IMovementHandler.h"

namespace engine
{
class NavMeshAgent;
}

namespace Tarvix::Tech
{

class NavmeshBasedMovementHandler : public IMovementHandler
{
public:
    float CurrentSpeed() override;
    void Move() override;
    void Rotate() override;
    void MoveToDestination(const glm::vec3& destination) override;

    // Editor-set.
    engine::Weak<engine::NavMeshAgent> m_Agent;
    float m_RotationSpeed = 1000.0f; // degrees per second
    float m_MoveSpeed = 10.0f;       // units per second per unit of input

private:
    glm::vec3 Input() const;
};

} // namespace Tarvix::Tech
