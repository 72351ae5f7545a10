/*
 * Follows a press from touch-down on the interface until a finger lifts or the hold time has
 * passed. The finger callbacks set and clear m_InTouch, and LateUpdate measures the time since the
 * recorded start while it is set. Opening the menu clears it too, so one press opens the menu
 * once. The callbacks are connected from OnEnable to OnDisable.
 */
#include "Modules/SDK-Module/CheatMenuSystem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIEventSystem.h"

namespace Tarvix::Tech
{

void CheatMenuSystem::OnEnable()
{
    engine::InputSystem& input = engine::Input::Install(GetWorld());
    // The handlers capture this as a plain pointer, so the tokens are kept for OnDisable to
    // disconnect them before the component goes away.
    m_DownToken = input.OnFingerDown.Add([this](const engine::Finger& f) { OnFingerDown(f); });
    m_UpToken = input.OnFingerUp.Add([this](const engine::Finger& f) { OnFingerUp(f); });
}

void CheatMenuSystem::OnDisable()
{
    // Find may return null, unlike the Install used on enabling; the tokens and the touch are
    // reset either way.
    if (engine::InputSystem* input = engine::Input::Find(GetWorld()))
    {
        input->OnFingerDown.Remove(m_DownToken);
        input->OnFingerUp.Remove(m_UpToken);
    }
    m_DownToken = m_UpToken = 0;
    // A touch left set would be measured from its old start time after enabling again and could
    // open the menu at once.
    m_InTouch = false;
}

void CheatMenuSystem::OnFingerDown(const engine::Finger& finger)
{
    // The early returns leave a hold already begun by another finger running.
    if (!finger.isOverUI)
        return;
    // Steering is held for minutes: a finger on the joystick is playing, not asking for the menu.
    if (engine::UIEventSystem* ui = engine::UIEventSystem::Find(GetWorld()))
        if (dynamic_cast<engine::Joystick*>(ui->PressedBy(finger.index)))
            return;
    engine::Log::Debug("CheatMenuSystem", "Here");
    // A further finger that qualifies takes over the hold: both time and index are overwritten, so
    // counting starts again from the latest touch.
    m_TouchStartTime = static_cast<float>(engine::Time::Now());
    m_TouchFinger = finger.index;
    m_InTouch = true;
}

void CheatMenuSystem::OnFingerUp(const engine::Finger&)
{
    m_InTouch = false;
}

void CheatMenuSystem::LateUpdate()
{
    if (!m_InTouch || IsOpen())
        return;
    // The comparison is strict: with a hold time of 5 and a touch at 12, the menu opens in the
    // first frame after 17.
    if (static_cast<float>(engine::Time::Now()) - m_TouchStartTime > m_HoldTime)
        ShowCheatMenu();
}

void CheatMenuSystem::ShowCheatMenu()
{
    // Without a canvas the touch stays set, so LateUpdate tries again each frame until the finger
    // lifts.
    engine::SceneObject* canvas = m_CheatCanvas.Get();
    if (!canvas)
        return;
    m_InTouch = false;
    // A press that stops being interactable is cancelled: the release then clicks nothing.
    if (engine::UIEventSystem* ui = engine::UIEventSystem::Find(GetWorld()))
        if (engine::UIControl* held = ui->PressedBy(m_TouchFinger))
        {
            // The previous value is put back, so the control works as before once the menu closes
            // and a disabled one stays disabled.
            const bool interactable = held->IsInteractable();
            held->SetInteractable(false);
            held->SetInteractable(interactable);
        }
    canvas->SetActive(true);
}

void CheatMenuSystem::CloseCheatMenu()
{
    if (engine::SceneObject* canvas = m_CheatCanvas.Get())
        canvas->SetActive(false);
}

bool CheatMenuSystem::IsOpen() const
{
    const engine::SceneObject* canvas = m_CheatCanvas.Get();
    return canvas && canvas->ActiveSelf();
}

} // namespace Tarvix::Tech
