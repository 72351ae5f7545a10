/*
 * Moves a hand sideways by the movement of one tracked finger. The finger callbacks record which
 * finger counts and show or hide the tracker, while Update does the moving. The subscriptions last
 * from OnEnable to OnDisable.
 */
#include "Modules/UI-Module/HandSliderUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace Tarvix::Tech
{

void HandSliderUI::OnEnable()
{
    engine::InputSystem& input = engine::Input::Install(GetWorld());
    m_DownToken = input.OnFingerDown.Add([this](const engine::Finger& f) { OnFingerDown(f); });
    m_UpToken = input.OnFingerUp.Add([this](const engine::Finger& f) { OnFingerUp(f); });
}

void HandSliderUI::OnDisable()
{
    if (engine::InputSystem* input = engine::Input::Find(GetWorld()))
    {
        input->OnFingerDown.Remove(m_DownToken);
        input->OnFingerUp.Remove(m_UpToken);
    }
    // Forgets a finger still held, so the hand doesn't follow it after the next enable.
    m_FingerDown = false;
    m_Finger = -1;
}

void HandSliderUI::OnFingerDown(const engine::Finger& finger)
{
    m_FingerDown = true;
    // The latest finger down takes over from an earlier one.
    m_Finger = finger.index;
    if (engine::SceneObject* tracker = m_TrackerParent.Get())
        tracker->SetActive(true);
}

void HandSliderUI::OnFingerUp(const engine::Finger& finger)
{
    // Lifting a finger that has been replaced must not hide the tracker.
    if (finger.index != m_Finger)
        return;
    m_FingerDown = false;
    m_Finger = -1;
    if (engine::SceneObject* tracker = m_TrackerParent.Get())
        tracker->SetActive(false);
}

void HandSliderUI::Update()
{
    engine::SceneObject* hand = m_Hand.Get();
    engine::InputSystem* input = engine::Input::Find(GetWorld());
    if (!m_FingerDown || !hand || !input)
        return;
    const engine::Finger* finger = input->FindFinger(m_Finger);
    if (!finger)
        return;
    engine::Transform& t = hand->GetTransform();
    // With the default limits, a hand at 390 moved by 25 stops at 400.
    const float x =
        std::clamp(t.LocalPosition().x + finger->screenDelta.x, m_SliderMinMax.x, m_SliderMinMax.y);
    // Only x is kept; the hand is held at local y and z of 0.
    t.SetLocalPosition({x, 0.0f, 0.0f});
}

} // namespace Tarvix::Tech
