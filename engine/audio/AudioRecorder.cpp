/*
 * Installs itself as the audio output on construction and remembers the output it replaced, so
 * nested recorders unwind when destroyed in reverse order of creation.
 */
#include "engine/audio/AudioRecorder.h"

namespace engine
{

AudioRecorder::AudioRecorder() : m_Previous(Audio::SetOutput(this)) {}

AudioRecorder::~AudioRecorder()
{
    // Only undo our own installation: a recorder made later stays in place.
    if (&Audio::Output() == this)
        Audio::SetOutput(m_Previous);
}

std::vector<std::string> AudioRecorder::Clips() const
{
    std::vector<std::string> clips;
    for (const PlayedSound& sound : m_Played)
        clips.push_back(sound.clip);
    return clips;
}

// Sounds started while muted carry an effective volume of 0, so Clips lists them and this does
// not.
std::vector<std::string> AudioRecorder::AudibleClips() const
{
    std::vector<std::string> clips;
    for (const PlayedSound& sound : m_Played)
        if (sound.effectiveVolume > 0.0f)
            clips.push_back(sound.clip);
    return clips;
}

void AudioRecorder::Clear()
{
    m_Played.clear();
    m_Stopped.clear();
}

} // namespace engine
