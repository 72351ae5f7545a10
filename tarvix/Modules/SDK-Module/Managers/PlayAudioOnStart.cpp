/*
 * Asks the SoundManager for one sound on Start; without a live instance nothing plays.
 */
#include "Modules/SDK-Module/Managers/PlayAudioOnStart.h"

#include "Modules/SDK-Module/Managers/SoundManager.h"

namespace Tarvix::Tech
{

void PlayAudioOnStart::Start()
{
    SoundManager::TryPlayAudio(m_Sound, m_Loop);
}

} // namespace Tarvix::Tech
