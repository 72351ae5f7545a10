/*
 * Passes on the tracked finger's own scaled drags, subscribing with updates so that the finger is
 * refreshed between down and up.
 */
#include "input/TouchBasedInputHandler.h"

namespace Tarvix::Tech
{

void TouchBasedInputHandler::OnEnable()
{
    m_Tracker.Subscribe(GetWorld(), true);
}

void TouchBasedInputHandler::OnDisable()
{
    m_Tracker.Unsubscribe();
}

glm::vec3 TouchBasedInputHandler::SwipeScaledDelta()
{
    // HasFinger() stays true after finger-up, so the remembered finger's drag is still returned
    // then; IsFingerDown() tells the two cases apart.
    if (!m_Tracker.HasFinger())
        return glm::vec3(0.0f);
    const glm::vec2 drag = m_Tracker.Finger().SwipeScaledDelta();
    return {drag.x, drag.y, 0.0f};
}

glm::vec3 TouchBasedInputHandler::ScaledDelta()
{
    if (!m_Tracker.HasFinger())
        return glm::vec3(0.0f);
    const glm::vec2 drag = m_Tracker.Finger().ScaledDelta();
    return {drag.x, drag.y, 0.0f};
}

} // namespace Tarvix::Tech
