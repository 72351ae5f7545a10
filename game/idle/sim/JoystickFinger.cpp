#include "game/idle/sim/JoystickFinger.h"

#include "engine/input/ScriptedFingers.h"

#include <algorithm>

namespace game
{

void JoystickFinger::Push(glm::vec2 push)
{
    if (m_Finger < 0)
    {
        m_Finger = m_Fingers.Press(engine::ScriptTime::Next(), REST);
        return; // the stick appears where it went down; the push follows from the next frame
    }
    const float length = glm::length(push);
    if (length > 1.0f)
        push /= length;
    // The joystick's "up" walks world +Z: screen y runs the other way.
    const glm::vec2 offset{push.x * m_Radius, -push.y * m_Radius};
    m_Fingers.MoveTo(engine::ScriptTime::Next(), m_Finger, REST + offset);
}

void JoystickFinger::Lift()
{
    if (m_Finger < 0)
        return;
    m_Fingers.Release(engine::ScriptTime::Next(), m_Finger);
    m_Finger = -1;
}

} // namespace game
