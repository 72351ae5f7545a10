#pragma once
// Records every sound started and stopped, in order. Installed as the audio output while it
// lives; the previous output comes back afterwards.
#include "engine/audio/AudioOutput.h"

#include <string>
#include <vector>

namespace engine
{

class AudioRecorder final : public IAudioOutput
{
public:
    AudioRecorder();
    ~AudioRecorder() override;
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    void Played(const PlayedSound& sound) override { m_Played.push_back(sound); }
    void Stopped(const std::string& source, const std::string& clip) override { m_Stopped.push_back(clip); }

    const std::vector<PlayedSound>& Sounds() const { return m_Played; }
    // Clip names in play order, audible (effective volume above 0) or not.
    std::vector<std::string> Clips() const;
    std::vector<std::string> AudibleClips() const;
    const std::vector<std::string>& StoppedClips() const { return m_Stopped; }
    void Clear();

private:
    IAudioOutput* m_Previous;
    std::vector<PlayedSound> m_Played;
    std::vector<std::string> m_Stopped;
};

} // namespace engine
