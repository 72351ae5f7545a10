#pragma once
// Short sound clips by name, played over the sound source on this object while the player allows
// sound. Clips are the engine's clip names (engine/audio); an empty clip plays nothing.
#include "Modules/SDK-Module/SingletonInstance.h"
#include "Scripts/_CodeGen/Bindings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"

#include <map>
#include <string>
#include <vector>

namespace Tarvix::Tech
{

class SoundManager : public SingletonInstance<SoundManager>
{
public:
    struct Config
    {
        Bindings::Sounds sound = Bindings::Sounds::DummySound;
        std::string audioClip;
    };

    // Editor-set.
    bool m_DisableSound = false; // mutes this player whatever the setting says
    std::vector<Config> audioConfiguration;

    // The sound source on this object, taken when the component is created.
    engine::AudioSource* AudioSource() const { return m_AudioSource.Get(); }

    // Plays the clip of `_AudioName` once, overlapping whatever is playing. Nothing while sound is
    // off, the clip is empty or m_DisableSound is set.
    // With `_Loop` the clip becomes the source's looping clip instead (music): it starts even while
    // sound is off, kept silent by the game-wide mute, so it is heard once sound comes back on; a
    // clip that is already looping there goes on undisturbed (a scene reload keeps the music).
    // A sound without an entry is an authoring error: logged, nothing played.
    void PlayAudio(Bindings::Sounds _AudioName, bool _Loop = false);
    // PlayAudio on the live instance; nothing when the game has none (a headless unit under test).
    static void TryPlayAudio(Bindings::Sounds _AudioName, bool _Loop = false);

    bool HasSound(Bindings::Sounds sound) const { return m_Sounds.count(sound) > 0; }

protected:
    // Builds the clip table (a sound listed twice keeps its first clip, with an error) and takes the source.
    void Setup() override;

private:
    static bool SoundAllowed();

    std::map<Bindings::Sounds, std::string> m_Sounds;
    engine::Weak<engine::AudioSource> m_AudioSource;
};

} // namespace Tarvix::Tech
