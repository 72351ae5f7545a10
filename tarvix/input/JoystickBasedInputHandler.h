#pragma once
// Input from the on-screen joystick: its value (-1..1 on each axis) laid on the horizontal plane,
// (x, 0, y), so pushing the knob up the screen walks toward world +Z. Both deltas are that value.
#include "engine/core/Handle.h"
#include "input/FingerTracker.h"
#include "input/IInputHandler.h"

namespace engine
{
class Joystick;
}

namespace Tarvix::Tech
{

class JoystickBasedInputHandler : public IInputHandler
{
public:
    void OnEnable() override;
    void OnDisable() override;

    bool IsFingerDown() override { return m_Tracker.IsFingerDown(); }
    glm::vec3 SwipeScaledDelta() override { return ScaledDelta(); }
    glm::vec3 ScaledDelta() override;

    // The last finger seen (a default finger before any).
    const engine::Finger& Finger() const { return m_Tracker.Finger(); }

    // Editor-set.
    engine::Weak<engine::Joystick> m_JoyStick;

private:
    FingerTracker m_Tracker;
};

} // namespace Tarvix::Tech
