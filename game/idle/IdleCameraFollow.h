#pragma once
// The shop floor's camera: high above and behind the player, looking down at it, following it
// smoothly so the joystick's "up" always walks up the screen (world +Z).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace engine
{
class SceneObject;
}

namespace game
{

class IdleCameraFollow : public engine::Component
{
public:
    static constexpr glm::vec3 OFFSET{0.0f, 21.0f, -12.0f};
    static constexpr glm::vec3 LOOK_AHEAD{0.0f, 0.0f, 1.5f};

    void LateUpdate() override;
    // Straight to the target's view, without easing (at the start).
    void Snap();

    engine::Weak<engine::SceneObject> m_Target;
    float m_Sharpness = 6.0f; // per second: how quickly it closes the gap
    float m_Distance = 1.0f;  // times OFFSET: a bigger world is seen from further out

private:
    glm::vec3 Offset() const { return OFFSET * m_Distance; }
};

} // namespace game
