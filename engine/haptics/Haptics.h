#pragma once
// The device's haptics: a support test, impact presets and transient pulses.
//
// Callers check IsSupported() first; a device without support ignores the calls without error.
// A transient pulse has an intensity and a sharpness, each in [0, 1] (0: faint / dull, 1: strongest /
// crispest); values outside are clamped here, once, so every implementation sees the same range.
#include "engine/haptics/HapticPreset.h"

namespace engine
{

class Haptics
{
public:
    virtual ~Haptics() = default;

    virtual bool IsSupported() const = 0;
    void PlayPreset(HapticPreset preset) { DoPlayPreset(preset); }
    void PlayTransient(float intensity, float sharpness);

    // The process-wide instance the game plays through: the desktop one until another is set.
    static Haptics& Current();
    // nullptr restores the desktop instance. The caller keeps ownership and outlives its use.
    static void SetCurrent(Haptics* haptics);

protected:
    virtual void DoPlayPreset(HapticPreset preset) = 0;
    virtual void DoPlayTransient(float intensity, float sharpness) = 0;
};

// Makes `haptics` current for its lifetime, then restores the previous instance (tests).
class ScopedHaptics
{
public:
    explicit ScopedHaptics(Haptics& haptics);
    ~ScopedHaptics();
    ScopedHaptics(const ScopedHaptics&) = delete;
    ScopedHaptics& operator=(const ScopedHaptics&) = delete;

private:
    Haptics* m_Previous;
};

} // namespace engine
