#pragma once
// The finger bookkeeping the touch-driven components share: the world's finger-down, finger-update
// and finger-up, subscribed while enabled. Any finger counts; with several the last one reported
// wins. After finger-up the last finger is still remembered.
#include "engine/input/Finger.h"

#include <functional>

namespace engine
{
class World;
}

namespace Tarvix::Tech
{

class FingerTracker
{
public:
    FingerTracker() = default;
    FingerTracker(const FingerTracker&) = delete;
    FingerTracker& operator=(const FingerTracker&) = delete;
    ~FingerTracker() { Unsubscribe(); }

    // Optional callbacks, run after the tracker has noted the event.
    std::function<void(const engine::Finger&)> onDown;
    std::function<void(const engine::Finger&)> onUp;

    void Subscribe(engine::World& world, bool withUpdates);
    void Unsubscribe();

    bool IsFingerDown() const { return m_IsFingerDown; }
    bool HasFinger() const { return m_HasFinger; }
    const engine::Finger& Finger() const { return m_Finger; }

private:
    engine::World* m_World = nullptr;
    int m_DownToken = 0;
    int m_UpdateToken = 0;
    int m_UpToken = 0;
    bool m_IsFingerDown = false;
    bool m_HasFinger = false;
    engine::Finger m_Finger;
};

} // namespace Tarvix::Tech
