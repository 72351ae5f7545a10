#pragma once
// A desktop has no vibration motor: no support, and the calls do nothing.
#include "engine/haptics/Haptics.h"

namespace engine
{

class DesktopHaptics final : public Haptics
{
public:
    bool IsSupported() const override { return false; }

protected:
    void DoPlayPreset(HapticPreset) override {}
    void DoPlayTransient(float, float) override {}
};

} // namespace engine
