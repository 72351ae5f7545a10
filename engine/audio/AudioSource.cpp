/*
 * Tracks the Play() clip by its start time: whether it is playing, and how far along, is computed
 * on demand from the real-time clock and the clip's listed duration. Nothing runs per frame, so a
 * clip that reaches its end sends no Stopped to the output. One-shots go straight to the output
 * and leave this state untouched.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <cmath>

namespace engine
{

float AudioSource::EffectiveVolume(float volumeScale) const
{
    return mute ? 0.0f : Audio::EffectiveVolume(volume * volumeScale);
}

void AudioSource::Play()
{
    if (clip.empty())
        return;
    m_PlayingClip = clip;
    m_StartedAt = Time::UnscaledNow();
    m_Playing = true;
    PlayedSound sound;
    sound.clip = clip;
    sound.source = GetSceneObject().Name();
    sound.volume = volume;
    sound.effectiveVolume = EffectiveVolume(1.0f);
    sound.sourceMuted = mute;
    sound.loop = loop;
    sound.time = m_StartedAt;
    Audio::Output().Played(sound);
}

void AudioSource::Stop()
{
    // Must be asked before the flag is cleared; a clip that has already run out is not reported as
    // stopped.
    if (IsPlaying())
        Audio::Output().Stopped(GetSceneObject().Name(), m_PlayingClip);
    m_Playing = false;
}

bool AudioSource::IsPlaying() const
{
    if (!m_Playing)
        return false;
    // The loop flag is read live, so clearing it after the clip's length has passed ends playback
    // at once.
    return loop || Time::UnscaledNow() - m_StartedAt < AudioClips::Duration(m_PlayingClip);
}

float AudioSource::PlaybackTime() const
{
    if (!IsPlaying())
        return 0.0f;
    const double elapsed = Time::UnscaledNow() - m_StartedAt;
    const double length = AudioClips::Duration(m_PlayingClip);
    // 2.5 s into a looping 1 s clip gives 0.5. A zero length must not reach fmod, which would
    // return NaN.
    return static_cast<float>(length > 0.0 ? std::fmod(elapsed, length) : 0.0);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale)
{
    if (oneShotClip.empty())
        return;
    PlayedSound sound;
    sound.clip = oneShotClip;
    sound.source = GetSceneObject().Name();
    sound.volume = volume * volumeScale;
    sound.effectiveVolume = EffectiveVolume(volumeScale);
    sound.sourceMuted = mute;
    sound.oneShot = true;
    sound.time = Time::UnscaledNow();
    Audio::Output().Played(sound);
}

void AudioSource::OnEnable()
{
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

} // namespace engine
