/*
 * Flips the vibration setting from a button and shows its state. Start reads the stored value,
 * OnEnable and OnDisable attach and detach the click handler, and toggle changes the local copy,
 * stores it and redraws.
 */
#include "Modules/SDK-Module/Managers/HaptikController.h"

#include "Modules/SDK-Module/Managers/HostManager.h"
#include "Modules/SDK-Module/Managers/OnOffPictures.h"
#include "Modules/SDK-Module/Managers/SettingsManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Tarvix::Tech
{

void HaptikController::Start()
{
    SettingsManager* settings = FindHostManager<SettingsManager>();
    m_SettingsManager = engine::WeakOf(settings);
    if (settings)
        isVibrationOn = settings->CanPlayHaptik();
    else
        engine::Log::Error("HaptikController",
                           "no SettingsManager on the host: the vibration switch is not stored");
    Refresh();
}

void HaptikController::OnEnable()
{
    if (engine::Button* button = GetSceneObject().GetComponent<engine::Button>())
    {
        m_OwnButton = engine::WeakOf(button);
        // The handler captures this, so OnDisable needs the token to remove it; otherwise a click
        // could reach a destroyed component.
        m_ClickToken = button->OnClick.Add([this] { toggle(); });
    }
}

void HaptikController::OnDisable()
{
    if (engine::Button* button = m_OwnButton.Get())
        button->OnClick.Remove(m_ClickToken);
    m_OwnButton.Reset();
    m_ClickToken = 0;
}

void HaptikController::toggle()
{
    isVibrationOn = !isVibrationOn;
    // Without a settings manager the picture still flips, but the choice is not stored.
    if (SettingsManager* settings = m_SettingsManager.Get())
        settings->SetCanPlayHaptik(isVibrationOn);
    Refresh();
}

void HaptikController::Refresh()
{
    ShowOnOffPicture(GetSceneObject(), isVibrationOn);
}

} // namespace Tarvix::Tech
