/*
 * One static pointer holds the current instance, and null in it stands for the desktop fallback.
 * Current, SetCurrent and ScopedHaptics all go through that slot.
 */
#include "engine/haptics/Haptics.h"

#include "engine/haptics/DesktopHaptics.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
Haptics*& CurrentSlot()
{
    static Haptics* current = nullptr;
    return current;
}

float Clamp01(float value)
{
    // std::clamp would pass NaN through, since its comparisons are all false.
    if (std::isnan(value))
        return 0.0f;
    return std::clamp(value, 0.0f, 1.0f);
}
} // namespace

const char* HapticPresetName(HapticPreset preset)
{
    switch (preset)
    {
    case HapticPreset::LightImpact:
        return "LightImpact";
    case HapticPreset::MediumImpact:
        return "MediumImpact";
    case HapticPreset::HeavyImpact:
        return "HeavyImpact";
    }
    return "LightImpact";
}

void Haptics::PlayTransient(float intensity, float sharpness)
{
    DoPlayTransient(Clamp01(intensity), Clamp01(sharpness));
}

Haptics& Haptics::Current()
{
    static DesktopHaptics desktop;
    Haptics* current = CurrentSlot();
    return current ? *current : desktop;
}

void Haptics::SetCurrent(Haptics* haptics)
{
    CurrentSlot() = haptics;
}

// Saves the raw slot, which may be null, so that restoring it brings the desktop fallback back.
// Nested scopes must end in reverse order.
ScopedHaptics::ScopedHaptics(Haptics& haptics) : m_Previous(CurrentSlot())
{
    CurrentSlot() = &haptics;
}

ScopedHaptics::~ScopedHaptics()
{
    CurrentSlot() = m_Previous;
}

} // namespace engine
