#pragma once
// A world pickup that jumps to a random nearby point and then chases its target with growing
// speed; caught (within sqrt(0.2) units), it deactivates itself unless told to keep following.
// Visual only: whatever the pickup is worth is credited by its owner. Scaled game time.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SeededRandom.h"

#include <glm/glm.hpp>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

class CollectEffect : public engine::Component
{
public:
    enum class State
    {
        None = 0,
        Dispurse = 1,
        MoveTowardsTarget = 2,
    };

    void Collect();
    void Update() override;

    State CurrentState() const { return m_CurrentState; }
    float CurrentSpeed() const { return m_CurrentSpeed; }

    // Editor-set.
    glm::vec3 m_RandomPosExtentsMin{-5.0f, 0.0f, -5.0f};
    glm::vec3 m_RandomPosExtentsMax{5.0f, 5.0f, 5.0f};
    float m_Effect1TweenTime = 0.6f;
    float m_Acceleration = 100.0f;
    float m_MoveSpeed = 20.0f;
    engine::Weak<engine::SceneObject> m_Target;
    bool m_DisableObjectAfter = true;
    engine::SeededRandom m_Random{0xC011u};

private:
    State m_CurrentState = State::None;
    float m_CurrentSpeed = 0.0f;
};

} // namespace Tarvix::Tech
