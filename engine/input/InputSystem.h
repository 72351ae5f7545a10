#pragma once
// Touch and keyboard input of one world. A backend (or ScriptedFingers) pushes raw events at any
// time; they are delivered in the frame's Input stage, in the order pushed (the UI is the world's
// FingerRouter, see FingerRouter.h):
//   - finger down: the UI sees the press first (a button gets pressed, Finger::isOverUI is set),
//     then OnFingerDown listeners;
//   - finger up: the UI sees the release first (a button clicks), then OnFingerUp listeners;
//   - after the queue, once for every finger still down (also one that went down this frame):
//     the UI sees the drag, then OnFingerUpdate listeners.
// Several moves of one finger within a frame add up to one update. A finger that goes down and up
// within one frame gets a down and an up, no update. Events pushed while events are being
// delivered wait for the next frame.
//
// Components subscribe when enabled and unsubscribe when disabled:
//     m_Token = Input::Install(GetWorld()).OnFingerDown.Add([this](const Finger& f) { ... });
//     Input::Install(GetWorld()).OnFingerDown.Remove(m_Token);
#include "engine/core/ListenerList.h"
#include "engine/input/Finger.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine
{

class World;

class InputSystem
{
public:
    explicit InputSystem(World& world) : m_World(world) {}
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // ---- Raw events, from the backend or a script ----
    void PushFingerDown(int id, float x, float y);
    void PushFingerMove(int id, float x, float y);
    void PushFingerUp(int id, float x, float y);
    void PushFingerUp(int id); // lifts where it last was
    // The pointer moved with no button down (desktop hover).
    void PushPointerMove(float x, float y);
    // Keys by name ("Escape", "Space", "A", ...): the backend's names, used as they come.
    void PushKeyDown(const std::string& name);
    void PushKeyUp(const std::string& name);

    // ---- Notifications ----
    ListenerList<const Finger&> OnFingerDown;
    ListenerList<const Finger&> OnFingerUpdate;
    ListenerList<const Finger&> OnFingerUp;

    // ---- Queries, valid after this frame's Input stage ----
    const std::vector<Finger>& Fingers() const { return m_Fingers; } // held fingers, in down order
    const Finger* FindFinger(int id) const;
    bool IsKeyHeld(const std::string& name) const { return m_KeysHeld.count(name) != 0; }
    bool WasKeyPressedThisFrame(const std::string& name) const { return m_KeysPressed.count(name) != 0; }
    bool WasKeyReleasedThisFrame(const std::string& name) const { return m_KeysReleased.count(name) != 0; }
    // Where the pointer is: the last finger or hover position seen. (0, 0) before any.
    glm::vec2 PointerPosition() const { return m_Pointer; }
    bool HasPointer() const { return m_HasPointer; }
    // Whether a raycast-target UI element (active, enabled, interactable) is under the point.
    bool IsOverUI(float x, float y) const;
    bool IsOverUI(glm::vec2 point) const { return IsOverUI(point.x, point.y); }

    // Called at the start of every Input stage, before queued events are delivered, so scripted
    // input lands in the frame it is scheduled for. Returns a token for RemoveFeeder.
    int AddFeeder(std::function<void()> feeder);
    void RemoveFeeder(int token);

    World& GetWorld() const { return m_World; }

    // The Input stage of a frame (World calls it through the stage hook).
    void DeliverFrame();

private:
    enum class EventKind
    {
        FingerDown,
        FingerMove,
        FingerUp,
        PointerMove,
        KeyDown,
        KeyUp,
    };
    struct RawEvent
    {
        EventKind kind = EventKind::FingerDown;
        int id = 0;
        glm::vec2 position{0.0f};
        bool hasPosition = true;
        std::string key;
    };

    void Push(EventKind kind, int id, glm::vec2 position, bool hasPosition = true, std::string key = {});
    Finger* Find(int id);
    void BeginFinger(int id, glm::vec2 position);
    void LiftFinger(int id);
    void UpdateFinger(Finger& finger);
    void SetPointer(glm::vec2 position);

    World& m_World;
    std::vector<RawEvent> m_Queue;
    std::vector<Finger> m_Fingers;
    std::unordered_set<std::string> m_KeysHeld;
    std::unordered_set<std::string> m_KeysPressed;
    std::unordered_set<std::string> m_KeysReleased;
    glm::vec2 m_Pointer{0.0f};
    bool m_HasPointer = false;
    ListenerList<> m_Feeders;
};

// One input system per world, created on first use and destroyed with the world.
class Input
{
public:
    // Creates the world's input system unless it exists; idempotent.
    static InputSystem& Install(World& world);
    // nullptr when the world has none.
    static InputSystem* Find(const World& world);
};

} // namespace engine
