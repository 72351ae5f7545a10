/*
 * Keeps isMusicOn, the stored setting and the button's pictures in step. Start() reads the
 * setting, Toggle() writes it, and both end in Refresh().
 */
#include "Modules/SDK-Module/Managers/VolumeController.h"

#include "Modules/SDK-Module/Managers/HostManager.h"
#include "Modules/SDK-Module/Managers/OnOffPictures.h"
#include "Modules/SDK-Module/Managers/SettingsManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Tarvix::Tech
{

void VolumeController::Start()
{
    SettingsManager* settings = FindHostManager<SettingsManager>();
    // Held weakly and looked up at each toggle: without the manager the button still flips, but
    // the choice is not stored.
    m_SettingsManager = engine::WeakOf(settings);
    if (settings)
        isMusicOn = settings->CanPlaySound();
    else
        engine::Log::Error("VolumeController",
                           "no SettingsManager on the host: the sound switch is not stored");
    // Also runs without a manager, so the pictures then show the value isMusicOn already had.
    Refresh();
}

void VolumeController::Toggle()
{
    isMusicOn = !isMusicOn;
    if (SettingsManager* settings = m_SettingsManager.Get())
        settings->SetCanPlaySound(isMusicOn);
    Refresh();
}

void VolumeController::Refresh()
{
    ShowOnOffPicture(GetSceneObject(), isMusicOn);
}

} // namespace Tarvix::Tech
