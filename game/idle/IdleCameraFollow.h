#pragma once
// The shop floor's camera: high above and behind the player, looking down at it, following it
// smoothly so the joystick's "up" always walks up the screen (world +Z). While a zoom view is shown
// (an upgrade station's, for one) it eases closer onto that view's point instead, and back after.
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

// A point for the shop floor's camera to look at closely while this component's object is shown.
class IdleZoomView : public engine::Component
{
public:
    float m_Closeness = 0.5f; // of the camera's usual distance

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
