/*
 * Builds and filters the recorded calls.
 */
#include "engine/haptics/HapticsRecorder.h"

namespace engine
{

std::vector<HapticPreset> HapticsRecorder::Presets() const
{
    std::vector<HapticPreset> presets;
    for (const HapticCall& call : m_Calls)
        if (call.kind == HapticCall::Kind::Preset)
            presets.push_back(call.preset);
    return presets;
}

// Intensity and sharpness keep their defaults, as the preset does in Transient, so a call built
// here equals a recorded one although equality compares every field.
HapticCall HapticsRecorder::Preset(HapticPreset preset)
{
    HapticCall call;
    call.kind = HapticCall::Kind::Preset;
    call.preset = preset;
    return call;
}

HapticCall HapticsRecorder::Transient(float intensity, float sharpness)
{
    HapticCall call;
    call.kind = HapticCall::Kind::Transient;
    call.intensity = intensity;
    call.sharpness = sharpness;
    return call;
}

} // namespace engine
