#pragma once
// The vibration button of the settings panel. When it starts it shows the stored switch; toggle()
// flips it, stores it through the settings manager and swaps the pictures (child 0 "on", child 1
// "off"). A click on the Button of its own object toggles it as well: scenes do not bind toggle()
// to that button again.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace Tarvix::Tech
{

class SettingsManager;

class HaptikController : public engine::Component
{
public:
    bool isVibrationOn = true;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void toggle();

private:
    void Refresh();

    engine::Weak<SettingsManager> m_SettingsManager;
    engine::Weak<engine::Button> m_OwnButton;
    int m_ClickToken = 0;
};

} // namespace Tarvix::Tech
