/*
 * Mirrors the world's finger events into plain members that components can poll, and passes down
 * and up on to the optional callbacks. The hooked lambdas capture the tracker itself, so Subscribe
 * keeps their tokens and Unsubscribe must hand them back before the tracker dies, which the
 * destructor sees to.
 */
#include "input/FingerTracker.h"

#include "engine/input/InputSystem.h"

namespace Tarvix::Tech
{

void FingerTracker::Subscribe(engine::World& world, bool withUpdates)
{
    // Dropping the old subscription first keeps a repeated call from hooking the events twice and
    // losing the earlier tokens.
    Unsubscribe();
    m_World = &world;
    engine::InputSystem& input = engine::Input::Install(world);
    m_DownToken = input.OnFingerDown.Add(
        [this](const engine::Finger& finger)
        {
            m_Finger = finger;
            m_HasFinger = true;
            m_IsFingerDown = true;
            if (onDown)
                onDown(finger);
        });
    if (withUpdates)
        m_UpdateToken = input.OnFingerUpdate.Add(
            [this](const engine::Finger& finger)
            {
                m_Finger = finger;
                m_HasFinger = true;
            });
    m_UpToken = input.OnFingerUp.Add(
        [this](const engine::Finger& finger)
        {
            // Only the flag changes here: m_Finger keeps what the last down or update brought, and
            // the finger of this event reaches just the callback.
            m_IsFingerDown = false;
            if (onUp)
                onUp(finger);
        });
}

void FingerTracker::Unsubscribe()
{
    if (!m_World)
        return;
    // The input system goes with its world; a tracker outliving it has nothing to leave.
    if (engine::InputSystem* input = engine::Input::Find(*m_World))
    {
        input->OnFingerDown.Remove(m_DownToken);
        // Zero means that Subscribe was called without updates.
        if (m_UpdateToken)
            input->OnFingerUpdate.Remove(m_UpdateToken);
        input->OnFingerUp.Remove(m_UpToken);
    }
    m_World = nullptr;
    m_DownToken = m_UpdateToken = m_UpToken = 0;
}

} // namespace Tarvix::Tech
