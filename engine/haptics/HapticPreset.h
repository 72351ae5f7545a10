#pragma once

namespace engine
{

// The impact presets a device plays; the game maps its own haptic types onto these one to one.
enum class HapticPreset
{
    LightImpact,
    MediumImpact,
    HeavyImpact,
};

const char* HapticPresetName(HapticPreset preset);

} // namespace engine
