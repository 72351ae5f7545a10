/*
 * Translates SDL mouse, touch and key events into calls on the sink. Handle sorts an event by
 * type, FingerIdFor gives a touch its engine id, and Emit updates the map of down fingers before
 * it converts the position and calls the sink. That map tells a drag from a hover and shows which
 * touch ids are free, so presses and lifts have to go through Emit. SetSizes must run first, since
 * touch positions and screen positions are both computed from its sizes.
 */
#include "engine/desktop/DesktopInput.h"

#include "engine/desktop/WindowFit.h"

#include <SDL.h>

namespace engine::desktop
{
namespace
{
constexpr int MOUSE_FINGER = 0;
}

void DesktopInput::SetSizes(int windowWidth, int windowHeight, int screenWidth, int screenHeight)
{
    m_WindowWidth = windowWidth;
    m_WindowHeight = windowHeight;
    m_ScreenWidth = screenWidth;
    m_ScreenHeight = screenHeight;
}

// The finger map is updated even when there is no pointer sink, and before the sink runs, so
// AnyFingerDown called from the sink already counts this event. Hover leaves the map alone.
void DesktopInput::Emit(PointerPhase phase, int fingerId, const glm::vec2& window)
{
    if (phase == PointerPhase::Down || phase == PointerPhase::Move)
        m_Fingers[fingerId] = window;
    else if (phase == PointerPhase::Up)
        m_Fingers.erase(fingerId);
    if (!m_Sink.pointer)
        return;
    PointerEvent e;
    e.phase = phase;
    e.fingerId = fingerId;
    e.window = window;
    e.screen = WindowToScreen(window, m_WindowWidth, m_WindowHeight, m_ScreenWidth, m_ScreenHeight);
    m_Sink.pointer(e);
}

int DesktopInput::FingerIdFor(long long touchFinger, bool allocate)
{
    const auto it = m_TouchToFingerId.find(touchFinger);
    if (it != m_TouchToFingerId.end())
        return it->second;
    if (!allocate)
        return -1;
    // An id is free once its finger's Up has been emitted: with 1 and 2 down, lifting 1 makes the
    // next touch 1 again, not 3.
    int id = MOUSE_FINGER + 1; // the smallest free id, as a phone numbers its touches
    while (m_Fingers.count(id))
        ++id;
    m_TouchToFingerId[touchFinger] = id;
    return id;
}

void DesktopInput::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
        // Touches also arrive as emulated mouse events; they come through SDL_FINGER* instead.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return;
        const glm::vec2 at(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // A mouse release that arrives after LiftAll also ends here, so the sink does not get a
        // second Up.
        if (down == (m_Fingers.count(MOUSE_FINGER) != 0))
            return; // a second press without a release, or a release nobody pressed
        Emit(down ? PointerPhase::Down : PointerPhase::Up, MOUSE_FINGER, at);
        return;
    }
    case SDL_MOUSEMOTION:
    {
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return;
        const glm::vec2 at(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        Emit(m_Fingers.count(MOUSE_FINGER) ? PointerPhase::Move : PointerPhase::Hover, MOUSE_FINGER, at);
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    {
        // Touch positions are fractions of the window.
        const glm::vec2 at(event.tfinger.x * static_cast<float>(m_WindowWidth),
                           event.tfinger.y * static_cast<float>(m_WindowHeight));
        const long long touch = static_cast<long long>(event.tfinger.fingerId);
        // Just a press may take a new id. Motion or release of a touch that has none, for example
        // after LiftAll, gets -1 and is dropped.
        const int id = FingerIdFor(touch, event.type == SDL_FINGERDOWN);
        if (id < 0)
            return;
        if (event.type == SDL_FINGERDOWN)
            Emit(PointerPhase::Down, id, at);
        else if (event.type == SDL_FINGERMOTION)
            Emit(PointerPhase::Move, id, at);
        else
        {
            Emit(PointerPhase::Up, id, at);
            // Forget the pairing, or the next press with the same SDL finger would reuse this id
            // even if another finger had taken it meanwhile.
            m_TouchToFingerId.erase(touch);
        }
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        // A held key reaches the sink as one press, without the system's auto-repeat.
        if (event.key.repeat || !m_Sink.key)
            return;
        KeyEvent e;
        e.name = SDL_GetKeyName(event.key.keysym.sym);
        e.pressed = event.type == SDL_KEYDOWN;
        // SDL gives an empty name for a key it cannot name; such keys are dropped.
        if (!e.name.empty())
            m_Sink.key(e);
        return;
    }
    default:
        return;
    }
}

void DesktopInput::LiftAll()
{
    // Walk a copy, because Emit erases each lifted finger from m_Fingers.
    const std::map<int, glm::vec2> down = m_Fingers;
    for (const auto& [id, at] : down)
        Emit(PointerPhase::Up, id, at);
    m_TouchToFingerId.clear();
}

} // namespace engine::desktop
