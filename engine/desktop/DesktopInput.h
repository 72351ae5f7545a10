#pragma once
// Turns window-system input into engine input: the mouse is finger 0, touch fingers are 1, 2, ...
// Positions arrive in window pixels and leave in engine screen pixels (WindowFit.h).
#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <string>

union SDL_Event;

namespace engine::desktop
{

enum class PointerPhase
{
    Down,
    Move,
    Up,
    Hover, // the mouse moves with no button held: the pointer position changes, no finger is down
};

struct PointerEvent
{
    PointerPhase phase = PointerPhase::Move;
    int fingerId = 0;
    glm::vec2 screen{0.0f}; // engine screen pixels
    glm::vec2 window{0.0f}; // window pixels, as received
};

struct KeyEvent
{
    std::string name; // the window system's key name: "Escape", "Space", "A", ...
    bool pressed = true;
};

struct InputSink
{
    std::function<void(const PointerEvent&)> pointer;
    std::function<void(const KeyEvent&)> key;
};

class DesktopInput
{
public:
    explicit DesktopInput(InputSink sink) : m_Sink(std::move(sink)) {}

    // The window's size in window pixels and the logical screen's size, for the conversion.
    void SetSizes(int windowWidth, int windowHeight, int screenWidth, int screenHeight);
    // Translates one event; events that are not input are ignored.
    void Handle(const SDL_Event& event);
    // Focus went away: lift every finger that is down, since its release will never arrive.
    void LiftAll();

    bool AnyFingerDown() const { return !m_Fingers.empty(); }

private:
    void Emit(PointerPhase phase, int fingerId, const glm::vec2& window);
    int FingerIdFor(long long touchFinger, bool allocate);

    InputSink m_Sink;
    int m_WindowWidth = 1, m_WindowHeight = 1, m_ScreenWidth = 1, m_ScreenHeight = 1;
    std::map<int, glm::vec2> m_Fingers;         // down fingers by engine id, last window position
    std::map<long long, int> m_TouchToFingerId; // window-system touch finger -> engine id
};

} // namespace engine::desktop
