#pragma once
// Haptic feedback, only while the player allows vibration and the device supports it.
//
// PlayHaptic reads the vibration switch at each call, so turning it off takes effect at once.
// PlayTansientHaptic uses the switch as it was when this component started: a change reaches
// transient pulses only at the next start.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "Modules/SDK-Module/Managers/HapticType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tarvix::Tech
{

class SettingsManager;

class HapticManager : public engine::Component, public ITarvixManager
{
public:
    // Takes the settings manager from the host.
    void Init() override;
    void Start() override;

    void PlayHaptic(HapticType type);
    // Intensity and sharpness in [0, 1] (see engine/haptics/Haptics.h).
    void PlayTansientHaptic(float intensity, float sharpness);

    bool CanPlayHaptikAtStart() const { return m_CanPlayHaptik; }

private:
    // Without a settings manager the game behaves as a fresh installation: vibration on.
    bool VibrationAllowedNow();

    bool m_CanPlayHaptik = true;
    engine::Weak<SettingsManager> m_SettingsManager;
    bool m_WarnedNoSettings = false;
};

} // namespace Tarvix::Tech
