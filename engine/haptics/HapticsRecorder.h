/*
 * The base class's public calls land in the protected overrides, which append to one list. The
 * static builders make both the recorded entries and the values a test compares them with.
 */
#pragma once
// Records every haptic call in order, for tests. Reports support unless told otherwise.
#include "engine/haptics/Haptics.h"

#include <vector>

namespace engine
{

struct HapticCall
{
    enum class Kind
    {
        Preset,
        Transient,
    };
    Kind kind = Kind::Preset;
    HapticPreset preset = HapticPreset::LightImpact; // for presets
    float intensity = 0.0f;                          // for transients, after clamping
    float sharpness = 0.0f;

    // Floats are compared exactly, with no tolerance.
    bool operator==(const HapticCall& o) const
    {
        return kind == o.kind && preset == o.preset && intensity == o.intensity && sharpness == o.sharpness;
    }
};

class HapticsRecorder final : public Haptics
{
public:
    explicit HapticsRecorder(bool supported = true) : m_Supported(supported) {}

    bool IsSupported() const override { return m_Supported; }
    void SetSupported(bool supported) { m_Supported = supported; }

    // A reference to the live list: later calls show up in it and Clear empties it.
    const std::vector<HapticCall>& Calls() const { return m_Calls; }
    std::vector<HapticPreset> Presets() const;
    void Clear() { m_Calls.clear(); }

    static HapticCall Preset(HapticPreset preset);
    // Doesn't clamp: PlayTransient(2, 0.5) is recorded as Transient(1, 0.5), so expected values
    // must already be in range.
    static HapticCall Transient(float intensity, float sharpness);

protected:
    void DoPlayPreset(HapticPreset preset) override { m_Calls.push_back(Preset(preset)); }
    void DoPlayTransient(float intensity, float sharpness) override
    {
        m_Calls.push_back(Transient(intensity, sharpness));
    }

private:
    bool m_Supported;
    std::vector<HapticCall> m_Calls;
};

} // namespace engine
