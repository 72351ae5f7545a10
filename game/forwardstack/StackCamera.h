#pragma once
// The forward-stack camera: high behind the runner, looking down the track, so the chain in front
// and the obstacles coming show; it follows the runner's sideways moves only halfway, so the
// track stays put on the screen while the runner weaves.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace game
{

class StackCamera : public engine::Component
{
public:
    glm::vec3 m_Offset{0.0f, 10.0f, -8.0f};
    glm::vec3 m_LookAhead{0.0f, 0.0f, 9.0f};
    float m_SidewaysShare = 0.5f;
    engine::Weak<engine::SceneObject> m_Target;

    void Start() override { LateUpdate(); }
    void LateUpdate() override;
};

} // namespace game
