/*
 * Plays the engine's sounds as WAV files through SDL_mixer. Open starts the audio device and
 * installs this object as the Audio output; Played then gets the clip from Chunk's cache, starts
 * it on a free channel and notes its source and clip in m_Voices, where Stopped looks for the
 * channels to halt. Until Open has succeeded these calls do nothing. The destructor removes the
 * output and then shuts the mixer down.
 */
#include "engine/desktop/MixerAudioOutput.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine::desktop
{
namespace
{
constexpr const char* AUDIO_TAG = "Audio";
constexpr int RATE = 44100;
constexpr int BUFFER_FRAMES = 1024; // about 23 ms: short enough for a tap to feel immediate

int ToMixer(float volume)
{
    // NaN is caught first because clamp would let it through to lround. With SDL_mixer's maximum
    // of 128, 0.5 becomes 64 and 1.5 is clamped to 128.
    const float clamped = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}
} // namespace

MixerAudioOutput::MixerAudioOutput(std::filesystem::path soundDir) : m_SoundDir(std::move(soundDir)) {}

MixerAudioOutput::~MixerAudioOutput()
{
    if (!m_Open)
        return;
    // Put the earlier output back only if this one is still installed; an output set later stays
    // in place.
    if (&Audio::Output() == this)
        Audio::SetOutput(m_Previous);
    // Channels stop before their chunks are freed, and the chunks go before the mixer closes. Null
    // entries are clips that could not be loaded.
    Mix_HaltChannel(-1);
    for (auto& entry : m_Chunks)
        if (entry.second)
            Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Status MixerAudioOutput::Open()
{
    if (m_Open)
        return Status::Success();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Status::Failure(std::string("no audio driver: ") + SDL_GetError());
    if (Mix_OpenAudio(RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_FRAMES) != 0)
    {
        // The message is copied before the subsystem is shut down, and a failed Open leaves no
        // audio subsystem reference behind.
        const std::string error = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Status::Failure(error);
    }
    // Sized by what the mixer really allocated; the index is the channel number.
    m_Voices.assign(static_cast<std::size_t>(Mix_AllocateChannels(CHANNELS)), Voice{});
    m_Open = true;
    m_Previous = Audio::SetOutput(this);
    // Applies the mute and master volume that were set before this output was installed.
    VolumeChanged();
    Log::Info(AUDIO_TAG,
              std::string("sound through ") + SDL_GetCurrentAudioDriver() + " from " + m_SoundDir.string());
    return Status::Success();
}

namespace
{
// The mixer does not close a file it cannot decode when asked to: we open and close it ourselves.
Mix_Chunk* LoadChunk(const std::filesystem::path& file)
{
    SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!source)
        return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    return chunk;
}
} // namespace

Mix_Chunk* MixerAudioOutput::Chunk(const std::string& clip)
{
    const auto found = m_Chunks.find(clip);
    if (found != m_Chunks.end())
        return found->second;
    const std::filesystem::path file = m_SoundDir / (clip + ".wav");
    std::error_code ec;
    // The error-code form does not throw; a path that cannot be examined counts as missing.
    const bool present = std::filesystem::is_regular_file(file, ec);
    Mix_Chunk* chunk = present ? LoadChunk(file) : nullptr;
    if (!chunk)
        Log::Warning(AUDIO_TAG,
                     "sound \"" + clip + "\" stays silent: " + file.string() +
                         (present ? std::string(" cannot be read (") + Mix_GetError() + ")" : " is missing"));
    // A failure is stored as null too, so a missing clip costs one disk lookup and one warning.
    m_Chunks[clip] = chunk;
    return chunk;
}

void MixerAudioOutput::Played(const PlayedSound& sound)
{
    if (!m_Open)
        return;
    Mix_Chunk* chunk = Chunk(sound.clip);
    if (!chunk)
        return;
    // A one-shot does not loop even if the flag is set: Stopped passes over one-shots, so a
    // looping one could not be ended there.
    const bool looping = sound.loop && !sound.oneShot;
    const int channel = Mix_PlayChannel(-1, chunk, looping ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(m_Voices.size()))
        return; // every channel busy: a burst of effects loses its latest
    // Replaces the note of the sound that used this channel before. The volume is set at each play
    // as well, since a channel keeps its last one.
    m_Voices[static_cast<std::size_t>(channel)] = Voice{sound.source, sound.clip, sound.oneShot};
    // The game-wide mute and master volume are the mixer's master volume; this is the source's part.
    Mix_Volume(channel, sound.sourceMuted ? 0 : ToMixer(sound.volume));
}

void MixerAudioOutput::Stopped(const std::string& source, const std::string& clip)
{
    if (!m_Open)
        return;
    for (std::size_t channel = 0; channel < m_Voices.size(); ++channel)
    {
        // Notes are not cleared when a sound ends, so Mix_Playing tells a live channel from an old
        // note. Each matching channel is halted, not just the first.
        const Voice& voice = m_Voices[channel];
        if (!voice.oneShot && voice.source == source && voice.clip == clip &&
            Mix_Playing(static_cast<int>(channel)))
            Mix_HaltChannel(static_cast<int>(channel));
    }
}

void MixerAudioOutput::VolumeChanged()
{
    if (m_Open)
        Mix_MasterVolume(Audio::Muted() ? 0 : ToMixer(Audio::MasterVolume()));
}

int MixerAudioOutput::PlayingChannels() const
{
    return m_Open ? Mix_Playing(-1) : 0;
}

int MixerAudioOutput::MixerMasterVolume() const
{
    // Passing -1 reads the master volume without changing it.
    return m_Open ? Mix_MasterVolume(-1) : 0;
}

} // namespace engine::desktop
