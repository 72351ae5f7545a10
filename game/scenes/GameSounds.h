#pragma once
// The game's sounds: which clip each sound plays, and the folder the clips' files live in
// (clip "tap" is tap.wav there; scripts/make_sounds.py makes them).
#include "Modules/SDK-Module/Managers/SoundManager.h"

#include <filesystem>
#include <vector>

namespace engine
{
class World;
}

namespace game
{

std::vector<Tarvix::Tech::SoundManager::Config> GameSoundConfiguration();
std::filesystem::path SoundsDir();

// The sound player on its own root, which it keeps across scene loads.
Tarvix::Tech::SoundManager* AddSoundManager(engine::World& world);

} // namespace game
