/*
 * Opens and closes a panel by switching its child objects on and off. Awake records the children
 * and hides them. Between OnEnable and OnDisable the component listens for fingers going down, and
 * a tap outside the UI goes through the same toggle as the button.
 */
#include "Modules/SDK-Module/Managers/SettingsHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace Tarvix::Tech
{

void SettingsHandler::Awake()
{
    // The children are collected once, so one added later is not switched.
    childList.clear();
    for (engine::Transform* child : GetTransform().Children())
        childList.push_back(child->Owner().Handle());
    SetChildrenActive(false);
    isSettingsOpen = false;
}

void SettingsHandler::OnEnable()
{
    m_FingerDownToken = engine::Input::Install(GetWorld())
                            .OnFingerDown.Add([this](const engine::Finger& finger) { OnFingerDown(finger); });
}

void SettingsHandler::OnDisable()
{
    // Find may return null, and then there is nothing to unsubscribe from.
    if (engine::InputSystem* input = engine::Input::Find(GetWorld()))
        input->OnFingerDown.Remove(m_FingerDownToken);
    m_FingerDownToken = 0;
}

void SettingsHandler::OnClick()
{
    SetChildrenActive(!isSettingsOpen);
    isSettingsOpen = !isSettingsOpen;
}

void SettingsHandler::OnFingerDown(const engine::Finger& finger)
{
    // OnClick toggles, so without the open test a tap on the world would open a closed panel.
    if (isSettingsOpen && !finger.isOverUI)
        OnClick();
}

void SettingsHandler::SetChildrenActive(bool active)
{
    for (const auto& child : childList)
        if (engine::SceneObject* object = child.Get())
            object->SetActive(active);
}

} // namespace Tarvix::Tech
