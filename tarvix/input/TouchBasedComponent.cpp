/*
 * Routes the tracker's callbacks to the virtual hooks, setting them before Subscribe so that the
 * first event already finds them.
 */
#include "input/TouchBasedComponent.h"

namespace Tarvix::Tech
{

void TouchBasedComponent::OnEnable()
{
    m_Tracker.onDown = [this](const engine::Finger& finger) { OnFingerDown(finger); };
    m_Tracker.onUp = [this](const engine::Finger& finger) { OnFingerUp(finger); };
    // Without updates, Finger() stays as it was at the last touch-down.
    m_Tracker.Subscribe(GetWorld(), false);
}

void TouchBasedComponent::OnDisable()
{
    m_Tracker.Unsubscribe();
}

} // namespace Tarvix::Tech
