/*
 * Pairs each sound with the name of its clip and creates the player that reads those pairs. A new
 * sound needs an entry here as well as a clip file in the sounds folder.
 */
#include "game/scenes/GameSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/validate/Validate.h"

namespace game
{

std::vector<Tarvix::Tech::SoundManager::Config> GameSoundConfiguration()
{
    using Sound = Tarvix::Tech::Bindings::Sounds;
    return {
        {Sound::Tap, "tap"},          {Sound::StrokeStart, "stroke_start"},
        {Sound::Dash, "dash"},        {Sound::EnemyCut, "enemy_cut"},
        {Sound::GunShot, "gun_shot"}, {Sound::BarrelExplosion, "barrel_explosion"},
        {Sound::Coin, "coin"},        {Sound::Win, "win"},
        {Sound::Fail, "fail"},        {Sound::Music, "music"},
    };
}

std::filesystem::path SoundsDir()
{
    return ShippedAssetDir() / "sounds";
}

Tarvix::Tech::SoundManager* AddSoundManager(engine::World& world)
{
    engine::World::SpawnBatch batch(world); // the clip table is read when it wakes
    engine::SceneObject* object = world.CreateObject("SoundManager");
    object->AddComponent<engine::AudioSource>();
    auto* sounds = object->AddComponent<Tarvix::Tech::SoundManager>();
    // Must be set before the function returns: the batch ends there and the manager wakes. Without
    // the batch it could wake as soon as it was added, with no clips in its table.
    sounds->audioConfiguration = GameSoundConfiguration();
    return sounds;
}

} // namespace game
