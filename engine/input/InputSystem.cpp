/*
 * Turns queued raw events into finger state, key sets and notifications, once per DeliverFrame.
 * Feeders run first and may add to the queue; then the events are applied in order, the fingers
 * still held are updated, and hover goes out last. At each finger step the world's FingerRouter,
 * if there is one, runs before the listeners, so they see the flags it set. The finger list, key
 * sets and pointer keep their values for queries until the next delivery.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/input/FingerRouter.h"

#include <algorithm>

namespace engine
{

// ---------------------------------------------------------------- raw events

void InputSystem::Push(EventKind kind, int id, glm::vec2 position, bool hasPosition, std::string key)
{
    RawEvent e;
    e.kind = kind;
    e.id = id;
    e.position = position;
    e.hasPosition = hasPosition;
    e.key = std::move(key);
    m_Queue.push_back(std::move(e));
}

void InputSystem::PushFingerDown(int id, float x, float y)
{
    Push(EventKind::FingerDown, id, glm::vec2(x, y));
}

void InputSystem::PushFingerMove(int id, float x, float y)
{
    Push(EventKind::FingerMove, id, glm::vec2(x, y));
}

void InputSystem::PushFingerUp(int id, float x, float y)
{
    Push(EventKind::FingerUp, id, glm::vec2(x, y));
}

// The zero position is a filler: hasPosition is false, so delivery lifts the finger where it last
// was.
void InputSystem::PushFingerUp(int id)
{
    Push(EventKind::FingerUp, id, glm::vec2(0.0f), false);
}

void InputSystem::PushPointerMove(float x, float y)
{
    Push(EventKind::PointerMove, 0, glm::vec2(x, y));
}

void InputSystem::PushKeyDown(const std::string& name)
{
    Push(EventKind::KeyDown, 0, glm::vec2(0.0f), false, name);
}

void InputSystem::PushKeyUp(const std::string& name)
{
    Push(EventKind::KeyUp, 0, glm::vec2(0.0f), false, name);
}

int InputSystem::AddFeeder(std::function<void()> feeder)
{
    return m_Feeders.Add(std::move(feeder));
}

void InputSystem::RemoveFeeder(int token)
{
    m_Feeders.Remove(token);
}

// ---------------------------------------------------------------- queries

const Finger* InputSystem::FindFinger(int id) const
{
    for (const Finger& f : m_Fingers)
        if (f.index == id)
            return &f;
    return nullptr;
}

Finger* InputSystem::Find(int id)
{
    for (Finger& f : m_Fingers)
        if (f.index == id)
            return &f;
    return nullptr;
}

bool InputSystem::IsOverUI(float x, float y) const
{
    const FingerRouter* ui = FingerRouter::Find(m_World);
    return ui && ui->IsOverUI(glm::vec2(x, y));
}

// ---------------------------------------------------------------- delivery

void InputSystem::DeliverFrame()
{
    m_Feeders.Invoke();

    std::vector<RawEvent> events;
    // Must follow the feeders, or their events would wait a frame. Swapping also keeps the loop
    // below valid while listeners push into m_Queue.
    events.swap(m_Queue); // whatever listeners push now belongs to the next frame
    // These two sets cover a single frame, while m_KeysHeld carries over.
    m_KeysPressed.clear();
    m_KeysReleased.clear();

    for (const RawEvent& e : events)
    {
        switch (e.kind)
        {
        case EventKind::KeyDown:
            // insert reports false for a key already held, so repeated downs don't count as new
            // presses. A down and up in one frame leave the key in both the pressed and released
            // sets but not held.
            if (m_KeysHeld.insert(e.key).second)
                m_KeysPressed.insert(e.key);
            break;
        case EventKind::KeyUp:
            // An up for a key that isn't held is ignored.
            if (m_KeysHeld.erase(e.key) != 0)
                m_KeysReleased.insert(e.key);
            break;
        case EventKind::PointerMove:
            SetPointer(e.position);
            break;
        case EventKind::FingerDown:
            if (Find(e.id))
            {
                // The backend lost an up: lift the old touch where it was before starting anew.
                Log::Warning("Input", "finger " + std::to_string(e.id) +
                                          " went down while already down; lifting it first");
                LiftFinger(e.id);
            }
            BeginFinger(e.id, e.position);
            break;
        case EventKind::FingerMove:
            // A move for a finger that isn't down is dropped and leaves the pointer alone.
            if (Finger* f = Find(e.id))
            {
                f->screenPosition = e.position;
                SetPointer(e.position);
            }
            break;
        case EventKind::FingerUp:
            if (Finger* f = Find(e.id))
            {
                // The final position is stored first, so LiftFinger counts the last stretch in its
                // delta.
                if (e.hasPosition)
                    f->screenPosition = e.position;
                LiftFinger(e.id);
            }
            break;
        }
    }

    // Listeners never add or remove fingers (they only push events for the next frame), so the
    // list is stable while it is walked.
    for (std::size_t i = 0; i < m_Fingers.size(); ++i)
        UpdateFinger(m_Fingers[i]);

    // Runs after all finger work with the frame's final pointer, and not before a first position
    // has been seen.
    if (FingerRouter* ui = FingerRouter::Find(m_World); ui && m_HasPointer)
        ui->UpdateHover(m_Pointer);
}

void InputSystem::SetPointer(glm::vec2 position)
{
    m_Pointer = position;
    m_HasPointer = true;
}

void InputSystem::BeginFinger(int id, glm::vec2 position)
{
    Finger f;
    f.index = id;
    f.screenPosition = position;
    f.startScreenPosition = position;
    f.lastScreenPosition = position;
    f.downTime = m_World.GetTime().unscaledTime;
    SetPointer(position);
    // The router changes the local finger before it is stored, so its flags are kept in m_Fingers.
    // The finger is in the list by the time OnFingerDown runs, and FindFinger can find it there.
    if (FingerRouter* ui = FingerRouter::Find(m_World))
        ui->FingerDown(f); // sets the over-UI flags
    m_Fingers.push_back(f);
    OnFingerDown.Invoke(f);
}

void InputSystem::UpdateFinger(Finger& finger)
{
    // The delta must be taken before lastScreenPosition is overwritten. With the last x at 100 and
    // moves to 110 and 130 in one frame, the delta is 30.
    finger.screenDelta = finger.screenPosition - finger.lastScreenPosition;
    finger.lastScreenPosition = finger.screenPosition;
    finger.age = static_cast<float>(m_World.GetTime().unscaledTime - finger.downTime);
    if (FingerRouter* ui = FingerRouter::Find(m_World))
        ui->FingerUpdate(finger);
    // Copied after the router has updated the flags; listeners get this snapshot, not the stored
    // element.
    const Finger copy = finger;
    OnFingerUpdate.Invoke(copy);
}

void InputSystem::LiftFinger(int id)
{
    auto it =
        std::find_if(m_Fingers.begin(), m_Fingers.end(), [&](const Finger& f) { return f.index == id; });
    if (it == m_Fingers.end())
        return;
    // Copied out and erased before anyone is told, so during FingerUp and OnFingerUp the finger is
    // no longer among the held ones. The copy also stays valid whatever happens to the list.
    Finger f = *it;
    m_Fingers.erase(it);
    // A lifted finger gets no further update, so movement since the last one is reported here.
    f.screenDelta = f.screenPosition - f.lastScreenPosition;
    f.lastScreenPosition = f.screenPosition;
    f.age = static_cast<float>(m_World.GetTime().unscaledTime - f.downTime);
    SetPointer(f.screenPosition);
    if (FingerRouter* ui = FingerRouter::Find(m_World))
        ui->FingerUp(f); // sets isOverUI before the press is released, then clicks
    OnFingerUp.Invoke(f);
}

// ---------------------------------------------------------------- per world

InputSystem* Input::Find(const World& world)
{
    // The registry only compares the world's address.
    return WorldService<InputSystem>::Find(const_cast<World&>(world));
}

InputSystem& Input::Install(World& world)
{
    // Returning the existing system keeps its listeners, feeders and held fingers, which is why
    // components can call this each time they subscribe.
    if (InputSystem* existing = Find(world))
        return *existing;
    return WorldService<InputSystem>::Install(world, std::make_shared<InputSystem>(world), FrameStage::Input,
                                              [](InputSystem& system) { system.DeliverFrame(); });
}

} // namespace engine
