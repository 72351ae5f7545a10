#pragma once
// The engine's sounds through SDL2_mixer, for the desktop window.
//
// Clip "tap" is the file <soundDir>/tap.wav, read on its first play and kept. A file that is
// missing or unreadable is reported once and its clip stays silent. Open() installs the output
// as the audio output (engine/audio) until it is destroyed; without an audio device it fails
// and nothing is installed, so the game plays on in silence. While installed it follows the
// game-wide mute and master volume, music already playing included.
#include "engine/audio/AudioOutput.h"
#include "engine/core/Result.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine::desktop
{

class MixerAudioOutput final : public IAudioOutput
{
public:
    static constexpr int CHANNELS = 16; // sounds at once; a sound past them is dropped

    explicit MixerAudioOutput(std::filesystem::path soundDir);
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    // Opens the default audio device (SDL_AUDIODRIVER picks the driver) and installs the output.
    Status Open();
    bool IsOpen() const { return m_Open; }

    void Played(const PlayedSound& sound) override;
    void Stopped(const std::string& source, const std::string& clip) override;
    void VolumeChanged() override;

    // Read-outs for tests.
    int PlayingChannels() const;
    int MixerMasterVolume() const; // 0 ... 128

private:
    struct Voice
    {
        std::string source, clip;
        bool oneShot = true;
    };

    Mix_Chunk* Chunk(const std::string& clip);

    std::filesystem::path m_SoundDir;
    bool m_Open = false;
    IAudioOutput* m_Previous = nullptr;
    std::map<std::string, Mix_Chunk*> m_Chunks; // nullptr: the file could not be read
    std::vector<Voice> m_Voices;                // by mixer channel
};

} // namespace engine::desktop
