#pragma once
// One scripted finger on the floating joystick, as a thumb holds it: it goes down at a rest point,
// then each frame moves to where the wanted push puts the knob. A push is a direction on the floor
// (world x, z) with a length of 0..1; zero holds the knob at its centre, which stands the player.
#include <glm/glm.hpp>

namespace engine
{
class ScriptedFingers;
}

namespace game
{

class JoystickFinger
{
public:
    static constexpr glm::vec2 REST{270.0f, 640.0f}; // screen pixels, inside the joystick's area

    JoystickFinger(engine::ScriptedFingers& fingers, float radius) : m_Fingers(fingers), m_Radius(radius) {}
    ~JoystickFinger() { Lift(); } // a player handing over lets go of the stick
    JoystickFinger(const JoystickFinger&) = delete;
    JoystickFinger& operator=(const JoystickFinger&) = delete;

    // Schedules the next frame's step toward `push` (world x, z).
    void Push(glm::vec2 push);
    void Lift();
    bool IsDown() const { return m_Finger >= 0; }
    engine::ScriptedFingers& Fingers() const { return m_Fingers; }

private:
    engine::ScriptedFingers& m_Fingers;
    float m_Radius;
    int m_Finger = -1;
};

} // namespace game
