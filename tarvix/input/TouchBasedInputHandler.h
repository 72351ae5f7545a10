#pragma once
// Input from the finger's own drag, in the screen's plane (x, y, 0): the last frame's scaled drag
// and the scaled drag since touch-down. Before any finger has been down both are zero. Paired with
// the navigation-mesh movement it suits only levels built in that plane.
#include "input/FingerTracker.h"
#include "input/IInputHandler.h"

namespace Tarvix::Tech
{

class TouchBasedInputHandler : public IInputHandler
{
public:
    void OnEnable() override;
    void OnDisable() override;

    bool IsFingerDown() override { return m_Tracker.IsFingerDown(); }
    glm::vec3 SwipeScaledDelta() override;
    glm::vec3 ScaledDelta() override;

    const engine::Finger& Finger() const { return m_Tracker.Finger(); }

private:
    FingerTracker m_Tracker;
};

} // namespace Tarvix::Tech
