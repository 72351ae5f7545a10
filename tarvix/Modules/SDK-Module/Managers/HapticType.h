#pragma once
// The haptic feedback the game asks for; one to one onto the device's impact presets.
#include "engine/haptics/HapticPreset.h"

namespace Tarvix::Tech
{

enum class HapticType
{
    LightImpact,
    MediumImpact,
    HeavyImpact,
};

constexpr engine::HapticPreset ToHapticPreset(HapticType type)
{
    switch (type)
    {
    case HapticType::LightImpact:
        return engine::HapticPreset::LightImpact;
    case HapticType::MediumImpact:
        return engine::HapticPreset::MediumImpact;
    case HapticType::HeavyImpact:
        return engine::HapticPreset::HeavyImpact;
    }
    return engine::HapticPreset::LightImpact;
}

} // namespace Tarvix::Tech
