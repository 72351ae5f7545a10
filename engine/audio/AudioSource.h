#pragma once
// A sound source on a scene object: one clip played by Play() (looping or not) plus any number of
// overlapping one-shots. Sound runs in real time: slow motion and pause do not stretch it.
// IsPlaying() is about the Play() clip only; one-shots are fire-and-forget.
// Disabling the component stops it; enabling it plays the clip again when `playOnAwake`.
#include "engine/core/Component.h"

#include <string>

namespace engine
{

class AudioSource : public Component
{
public:
    std::string clip;
    float volume = 1.0f; // 0 … 1
    bool loop = false;
    bool mute = false; // this source only; Audio::SetMuted mutes every source
    bool playOnAwake = false;

    // Starts `clip` from its beginning (again, if it was playing). Nothing for an empty clip.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the Play() clip (wrapping when looping); 0 when not playing.
    float PlaybackTime() const;
    // Plays `oneShotClip` once over whatever is playing, at `volume` times `volumeScale`.
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

private:
    float EffectiveVolume(float volumeScale) const;

    std::string m_PlayingClip; // the clip Play() started; `clip` may change meanwhile
    double m_StartedAt = 0.0;
    bool m_Playing = false;
};

} // namespace engine
