#pragma once
// Where played sounds go, and the game-wide mute and volume.
//
// Sources hand every sound they start to the current output with its effective volume (the
// source's volume times the master volume; 0 while muted). The default output is silent; a
// backend with a sound device installs its own, tests install an AudioRecorder. A change of the
// mute or master volume is told to the output, so sounds already playing (music) follow it.
#include <string>

namespace engine
{

struct PlayedSound
{
    std::string clip;
    std::string source;  // name of the source's scene object
    float volume = 1.0f; // the source's volume times the one-shot's scale
    float effectiveVolume = 1.0f;
    bool sourceMuted = false; // the source's own mute flag (the game-wide one is Audio::Muted)
    bool loop = false;        // only for clips played by Play(); one-shots never loop
    bool oneShot = false;
    double time = 0.0; // engine real time when it started
};

class IAudioOutput
{
public:
    virtual ~IAudioOutput() = default;
    virtual void Played(const PlayedSound& sound) = 0;
    // The source's clip started by Play() has been stopped before its end.
    virtual void Stopped(const std::string& source, const std::string& clip) = 0;
    // The game-wide mute or master volume changed: sounds already playing follow it.
    virtual void VolumeChanged() {}
};

class Audio
{
public:
    static bool Muted();
    static void SetMuted(bool muted);
    static float MasterVolume();
    static void SetMasterVolume(float volume); // clamped to [0, 1]
    static float EffectiveVolume(float sourceVolume);

    static IAudioOutput& Output();
    // nullptr: silent. Not owned. Returns the output installed before (nullptr: silent).
    static IAudioOutput* SetOutput(IAudioOutput* output);
    // Unmuted, full volume, silent output (tests start from here).
    static void Reset();
};

} // namespace engine
