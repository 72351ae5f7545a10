/*
 * Carries each finger from press to release on one control. FingerDown hit-tests, marks the
 * control with the finger's index and records a weak handle; FingerUpdate and FingerUp look the
 * record up and pass the event on with a newly resolved frame. A press stands only while the
 * record and the control's own m_PressingFinger agree, so a control that cancels its press ends it
 * here too.
 */
#include "engine/ui/UIEventSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/WorldService.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"

#include <algorithm>

namespace engine
{

UIEventSystem* UIEventSystem::Find(const World& world)
{
    return dynamic_cast<UIEventSystem*>(FingerRouter::Find(world));
}

UIEventSystem& UIEventSystem::Install(World& world)
{
    if (UIEventSystem* existing = Find(world))
        return *existing;
    auto system = std::make_shared<UIEventSystem>(world);
    // Taken before the shared pointer is given away; the object's address does not change.
    UIEventSystem& installed = *system;
    // Input finds it as the world's router; no tick of its own, input drives it.
    WorldService<FingerRouter>::Install(world, std::move(system), FrameStage::Input);
    return installed;
}

bool UIEventSystem::IsOverUI(glm::vec2 point) const
{
    return HitTest(m_World, point).element != nullptr;
}

UIControl* UIEventSystem::PressedBy(int fingerIndex) const
{
    // A record alone is not enough: the control may be gone, or may have dropped this finger in
    // CancelPress, so both sides must match.
    for (const Press& p : m_Presses)
        if (p.finger == fingerIndex)
            if (UIControl* c = p.control.Get(); c && c->m_PressingFinger == fingerIndex)
                return c;
    return nullptr;
}

UIControl* UIEventSystem::LivePress(int finger)
{
    UIControl* control = PressedBy(finger);
    if (!control)
        ForgetPress(finger);
    return control;
}

void UIEventSystem::ForgetPress(int finger)
{
    m_Presses.erase(std::remove_if(m_Presses.begin(), m_Presses.end(),
                                   [&](const Press& p) { return p.finger == finger; }),
                    m_Presses.end());
}

void UIEventSystem::FingerDown(Finger& finger)
{
    // Drops a record left under this index, so a finger has at most one.
    ForgetPress(finger.index);
    const UIHit hit = HitTest(m_World, finger.screenPosition);
    // Set even when no press follows: a touch on a plain raycast target, or on a control another
    // finger holds, still counts as over the UI.
    finger.startedOverUI = finger.isOverUI = hit.element != nullptr;
    UIControl* control = hit.control;
    if (!control || control->m_PressingFinger >= 0)
        return; // nothing to press, or another finger holds it
    // Mark and record are both in place before OnPress, so IsPressed and PressedBy already answer
    // correctly inside it.
    control->m_PressingFinger = finger.index;
    control->m_PressedInside = true;
    m_Presses.push_back(Press{finger.index, WeakOf(control)});
    control->OnPress(finger, ResolveFrame(control->GetSceneObject()));
}

void UIEventSystem::FingerUpdate(Finger& finger)
{
    const UIHit hit = HitTest(m_World, finger.screenPosition);
    UIControl* control = LivePress(finger.index);
    // A finger holding a control counts as over the UI even when dragged off every element.
    finger.isOverUI = hit.element != nullptr || control != nullptr;
    if (!control)
        return;
    const bool inside = hit.control == control;
    control->m_PressedInside = inside;
    control->OnDrag(finger, ResolveFrame(control->GetSceneObject()), inside);
}

void UIEventSystem::FingerUp(Finger& finger)
{
    const UIHit hit = HitTest(m_World, finger.screenPosition);
    UIControl* control = LivePress(finger.index);
    finger.isOverUI = hit.element != nullptr || control != nullptr;
    ForgetPress(finger.index);
    if (!control)
        return;
    const bool inside = hit.control == control;
    // The press is over before OnRelease runs, so a handler that disables the control does not
    // trigger OnPressCancelled as well.
    control->m_PressingFinger = -1;
    control->m_PressedInside = false;
    control->OnRelease(finger, ResolveFrame(control->GetSceneObject()), inside);
}

void UIEventSystem::UpdateHover(glm::vec2 pointer)
{
    UIControl* now = HitTest(m_World, pointer).control;
    UIControl* before = m_Hovered.Get();
    if (before && before != now)
        before->m_Hovered = false;
    if (now)
        now->m_Hovered = true; // again each frame: disabling a control clears its flag
    m_Hovered = WeakOf(now);
}

} // namespace engine
