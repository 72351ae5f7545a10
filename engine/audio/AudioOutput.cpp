/*
 * Keeps one shared audio state: the mute flag, the master volume and the installed output. The
 * setters store a changed value before they notify the current output, so an output that asks for
 * EffectiveVolume inside VolumeChanged gets the new result.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
class SilentOutput final : public IAudioOutput
{
public:
    void Played(const PlayedSound&) override {}
    void Stopped(const std::string&, const std::string&) override {}
};

struct AudioState
{
    bool muted = false;
    float masterVolume = 1.0f;
    IAudioOutput* output = nullptr;
};

AudioState& State()
{
    static AudioState state;
    return state;
}

float Clamp01(float value)
{
    // NaN would pass through std::clamp's comparisons unchanged, so it is turned into silence
    // first.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}
} // namespace

bool Audio::Muted()
{
    return State().muted;
}
void Audio::SetMuted(bool muted)
{
    if (State().muted == muted)
        return;
    State().muted = muted;
    Output().VolumeChanged();
}
float Audio::MasterVolume()
{
    return State().masterVolume;
}
void Audio::SetMasterVolume(float volume)
{
    const float clamped = Clamp01(volume);
    if (State().masterVolume == clamped)
        return;
    State().masterVolume = clamped;
    Output().VolumeChanged();
}
float Audio::EffectiveVolume(float sourceVolume)
{
    // The source volume is clamped before the master volume applies: 1.5 at master 0.5 gives 0.5,
    // not 0.75.
    return State().muted ? 0.0f : Clamp01(sourceVolume) * State().masterVolume;
}

IAudioOutput& Audio::Output()
{
    static SilentOutput silent;
    IAudioOutput* output = State().output;
    return output ? *output : silent;
}

IAudioOutput* Audio::SetOutput(IAudioOutput* output)
{
    IAudioOutput* previous = State().output;
    State().output = output;
    return previous;
}

void Audio::Reset()
{
    // Also drops the installed output, and does so without a VolumeChanged call.
    State() = AudioState{};
}

} // namespace engine
