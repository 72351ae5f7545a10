/*
 * Passes haptic requests to the device after checking the vibration setting. Init finds the
 * settings manager, Start stores one reading in m_CanPlayHaptik for PlayTansientHaptic, and
 * PlayHaptic asks VibrationAllowedNow afresh.
 */
#include "Modules/SDK-Module/Managers/HapticManager.h"

#include "Modules/SDK-Module/Managers/HostManager.h"
#include "Modules/SDK-Module/Managers/SettingsManager.h"
#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"

namespace Tarvix::Tech
{

void HapticManager::Init()
{
    m_SettingsManager = engine::WeakOf(FindHostManager<SettingsManager>());
}

void HapticManager::Start()
{
    if (!m_SettingsManager)
        Init(); // started without the host's Init (a manager added while the game runs)
    m_CanPlayHaptik = VibrationAllowedNow();
}

void HapticManager::PlayHaptic(HapticType type)
{
    if (!VibrationAllowedNow())
        return;
    engine::Haptics& haptics = engine::Haptics::Current();
    if (haptics.IsSupported())
        haptics.PlayPreset(ToHapticPreset(type));
}

void HapticManager::PlayTansientHaptic(float intensity, float sharpness)
{
    if (!m_CanPlayHaptik)
        return;
    engine::Haptics& haptics = engine::Haptics::Current();
    if (haptics.IsSupported())
        haptics.PlayTransient(intensity, sharpness);
}

bool HapticManager::VibrationAllowedNow()
{
    // The handle is weak, so a settings manager destroyed later is treated like one that was never
    // found.
    if (SettingsManager* settings = m_SettingsManager.Get())
        return settings->CanPlayHaptik();
    // Limits the error to one per component, since PlayHaptic comes through here on each call.
    if (!m_WarnedNoSettings)
    {
        m_WarnedNoSettings = true;
        engine::Log::Error("HapticManager", "no SettingsManager on the host: vibration is treated as on; "
                                            "list SettingsManager before HapticManager");
    }
    return true;
}

} // namespace Tarvix::Tech
