/*
 * Maps sounds to clip names and plays them on one AudioSource. Setup builds the table and finds
 * the source, so it has to run before PlayAudio. One-shots ask the SettingsManager at each call
 * whether sound is allowed; loops skip that question and rely on the engine's mute.
 */
#include "Modules/SDK-Module/Managers/SoundManager.h"

#include "Modules/SDK-Module/Managers/HostManager.h"
#include "Modules/SDK-Module/Managers/SettingsManager.h"
#include "engine/core/Log.h"

namespace Tarvix::Tech
{

void SoundManager::Setup()
{
    m_Sounds.clear();
    for (const Config& config : audioConfiguration)
    {
        // emplace leaves an existing entry alone, so the message can read the kept clip back from
        // the map.
        if (!m_Sounds.emplace(config.sound, config.audioClip).second)
            engine::Log::Error("SoundManager", "audioConfiguration lists \"" +
                                                   std::string(NameOf(config.sound)) +
                                                   "\" twice; the first clip (\"" + m_Sounds[config.sound] +
                                                   "\") is kept and \"" + config.audioClip + "\" ignored");
    }
    m_AudioSource = engine::WeakOf(GetSceneObject().GetComponent<engine::AudioSource>());
    if (!m_AudioSource)
        engine::Log::Warning("SoundManager",
                             "no AudioSource on " + GetSceneObject().Name() + ": sounds will not play");
}

bool SoundManager::SoundAllowed()
{
    // Without a settings manager the game behaves as a fresh installation: sound on.
    const SettingsManager* settings = FindHostManager<SettingsManager>();
    return settings ? settings->CanPlaySound() : true;
}

void SoundManager::PlayAudio(Bindings::Sounds _AudioName, bool _Loop)
{
    auto it = m_Sounds.find(_AudioName);
    if (it == m_Sounds.end())
    {
        engine::Log::Error("SoundManager", "no clip for \"" + std::string(NameOf(_AudioName)) +
                                               "\"; add it to audioConfiguration");
        return;
    }
    engine::AudioSource* source = m_AudioSource.Get();
    // An empty clip is a valid entry that stays silent, unlike the missing entry logged above.
    if (it->second.empty() || m_DisableSound || !source)
        return;
    if (_Loop)
    {
        // All three must hold: a different clip, or the same one not looping, is replaced by the
        // new loop.
        if (source->IsPlaying() && source->loop && source->clip == it->second)
            return;
        source->clip = it->second;
        source->loop = true;
        source->Play();
        return;
    }
    // Clip and loop are not assigned here, so the test above still recognises music started
    // earlier.
    if (SoundAllowed())
        source->PlayOneShot(it->second);
}

void SoundManager::TryPlayAudio(Bindings::Sounds _AudioName, bool _Loop)
{
    if (HasInstance())
        Instance()->PlayAudio(_AudioName, _Loop);
}

} // namespace Tarvix::Tech
