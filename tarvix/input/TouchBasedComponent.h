#pragma once
// A component that only needs finger-down and finger-up (a slider hand, a tap-anywhere widget):
// while enabled it notes the finger and calls OnFingerDown / OnFingerUp, which do nothing unless
// a subclass fills them.
#include "input/FingerTracker.h"

#include "engine/core/Component.h"

namespace Tarvix::Tech
{

class TouchBasedComponent : public engine::Component
{
public:
    void OnEnable() override;
    void OnDisable() override;

    bool IsFingerDown() const { return m_Tracker.IsFingerDown(); }
    const engine::Finger& Finger() const { return m_Tracker.Finger(); }

protected:
    virtual void OnFingerDown(const engine::Finger& finger) {}
    virtual void OnFingerUp(const engine::Finger& finger) {}

private:
    FingerTracker m_Tracker;
};

} // namespace Tarvix::Tech
