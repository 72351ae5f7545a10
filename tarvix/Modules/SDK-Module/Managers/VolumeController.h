#pragma once
// The sound button of the settings panel. When it starts it shows the stored switch; Toggle()
// (bound to the button by the scene) flips it, stores it through the settings manager and swaps
// the pictures (child 0 "on", child 1 "off").
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tarvix::Tech
{

class SettingsManager;

class VolumeController : public engine::Component
{
public:
    bool isMusicOn = true;

    void Start() override;
    void Toggle();

private:
    void Refresh();

    engine::Weak<SettingsManager> m_SettingsManager;
};

} // namespace Tarvix::Tech
