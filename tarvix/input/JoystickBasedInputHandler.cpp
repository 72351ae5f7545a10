/*
 * Turns the joystick's two axes into a ground-plane vector; the tracker, subscribed between enable
 * and disable, serves only the finger state.
 */
#include "input/JoystickBasedInputHandler.h"

#include "engine/ui/Joystick.h"

namespace Tarvix::Tech
{

void JoystickBasedInputHandler::OnEnable()
{
    m_Tracker.Subscribe(GetWorld(), true);
}

void JoystickBasedInputHandler::OnDisable()
{
    m_Tracker.Unsubscribe();
}

glm::vec3 JoystickBasedInputHandler::ScaledDelta()
{
    const engine::Joystick* stick = m_JoyStick.Get();
    if (!stick)
        return glm::vec3(0.0f);
    const glm::vec2 value = stick->Direction();
    // The stick's second axis lands in z: (0.5, 1) becomes (0.5, 0, 1).
    return {value.x, 0.0f, value.y};
}

} // namespace Tarvix::Tech
