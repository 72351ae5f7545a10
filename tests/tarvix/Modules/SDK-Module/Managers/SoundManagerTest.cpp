/*
 * Checks what the sound player sends to the audio output: overlapping one-shots, a looping clip on
 * the source, and silence when sound is off or the set-up is wrong. MakePlayer builds a player
 * from a list of clips, PlayAudio is called on it, and the recorder that stands in for the output
 * keeps what was started. The settings manager made in SetUp controls the global mute, so the
 * sound switch acts on the player without a direct call between them.
 */
#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "Modules/SDK-Module/Managers/SettingsManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "support/ManagerHost.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;
using Sound = Bindings::Sounds;

namespace
{
class SoundManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The mute is global and outlives a test's world. It is cleared before the settings
        // manager starts and again in TearDown, so a test that ends with sound off does not
        // silence the next.
        engine::Audio::SetMuted(false);
        tests::ManagerHost builder(world, dir.Path());
        settings = builder.Add<SettingsManager>("SettingsManager");
        builder.Finish();
    }
    void TearDown() override { engine::Audio::SetMuted(false); }

    SoundManager* MakePlayer(std::vector<SoundManager::Config> configs, bool withSource = true)
    {
        engine::World::SpawnBatch batch(world);
        engine::SceneObject* object = world.CreateObject("SoundManager");
        if (withSource)
            source = object->AddComponent<engine::AudioSource>();
        SoundManager* player = object->AddComponent<SoundManager>();
        // Set while the batch is still open, which holds back the component's start until the
        // function returns. Outside the batch the player would start with an empty list, and the
        // check for duplicate entries would have nothing to find.
        player->audioConfiguration = std::move(configs);
        return player;
    }

    tests::TempDir dir;
    engine::World world;
    engine::HeadlessRunner runner{world};
    engine::AudioRecorder recorder; // installed as the output while it lives
    SettingsManager* settings = nullptr;
    engine::AudioSource* source = nullptr;
};
} // namespace

TEST_F(SoundManagerTest, OneShotsOverlapAndALoopBecomesTheSourcesLoopingClip)
{
    SoundManager* player = MakePlayer({{Sound::DummySound, "pop"}, {Sound::Music, "theme"}});
    // No frame has run yet: the player is registered as the instance by the time MakePlayer
    // returns.
    EXPECT_EQ(SoundManager::Instance(), player);
    EXPECT_EQ(player->AudioSource(), source);
    player->PlayAudio(Sound::DummySound);
    player->PlayAudio(Sound::DummySound); // overlaps the first
    ASSERT_EQ(recorder.Clips(), (std::vector<std::string>{"pop", "pop"}));
    EXPECT_TRUE(recorder.Sounds()[0].oneShot);

    player->PlayAudio(Sound::Music, true);
    ASSERT_EQ(recorder.Clips().size(), 3u);
    // A looping request takes the source over as its clip, where a one-shot is laid over whatever
    // is playing.
    EXPECT_TRUE(recorder.Sounds()[2].loop);
    EXPECT_FALSE(recorder.Sounds()[2].oneShot);
    runner.Run(300); // five seconds: far past a clip's default length
    EXPECT_TRUE(source->IsPlaying());
    // Asked again (the next level's scene), the music goes on instead of starting over; an effect
    // played meanwhile leaves it looping.
    player->PlayAudio(Sound::Music, true);
    player->PlayAudio(Sound::DummySound, false);
    // The theme was asked for twice but is listed once, since a loop that is already playing is
    // left to go on. A restart would add a fifth entry.
    EXPECT_EQ(recorder.Clips(), (std::vector<std::string>{"pop", "pop", "theme", "pop"}));
    EXPECT_TRUE(source->loop);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundManagerTest, WhileSoundIsOffALoopStartsSilentAndIsHeardWhenSoundComesBack)
{
    settings->SetCanPlaySound(false);
    SoundManager* player = MakePlayer({{Sound::Music, "theme"}});
    player->PlayAudio(Sound::Music, true);
    // The recorder lists a started clip even when it is muted; AudibleClips leaves it out. Unlike
    // a one-shot, which is dropped while sound is off, a loop has to start, because nobody asks
    // for it again when sound returns.
    ASSERT_EQ(recorder.Clips(), std::vector<std::string>{"theme"});
    EXPECT_EQ(recorder.AudibleClips(), std::vector<std::string>{});
    EXPECT_TRUE(source->IsPlaying());
    settings->SetCanPlaySound(true);
    EXPECT_FALSE(engine::Audio::Muted());
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundManagerTest, NothingPlaysWhileSoundIsOffTheClipIsEmptyOrThePlayerIsMuted)
{
    struct Case
    {
        bool soundOn;
        const char* clip;
        bool disabled;
        bool plays;
    };
    // Each silent row differs from the first, playing row in one condition, so a failure points to
    // the condition that was ignored.
    const Case cases[] = {
        {true, "pop", false, true},
        {false, "pop", false, false},
        {true, "", false, false},
        {true, "pop", true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "sound " << c.soundOn << " clip '" << c.clip << "' disabled " << c.disabled);
        // Drops the clips of the case before, so the count below is for this case alone.
        recorder.Clear();
        settings->SetCanPlaySound(c.soundOn);
        SoundManager* player = MakePlayer({{Sound::DummySound, c.clip}});
        // Set after the player has started, so the flag has to be read at the time of playing.
        player->m_DisableSound = c.disabled;
        player->PlayAudio(Sound::DummySound);
        EXPECT_EQ(recorder.Clips().size(), c.plays ? 1u : 0u);
        // Removes the player before the next case makes its own, so two never live side by side.
        world.DestroyImmediate(&player->GetSceneObject());
    }
}

TEST_F(SoundManagerTest, TurningVibrationOffLeavesSoundAlone)
{
    SoundManager* player = MakePlayer({{Sound::DummySound, "pop"}});
    // The two switches share one record; this guards against the vibration switch reaching the
    // mute.
    settings->SetCanPlayHaptik(false);
    player->PlayAudio(Sound::DummySound);
    EXPECT_EQ(recorder.Clips(), std::vector<std::string>{"pop"});
}

TEST_F(SoundManagerTest, ConfigurationMistakesAreReportedAndPlayNothing)
{
    // Opened before the players are made, because the duplicate entry and the missing source are
    // reported as they start.
    engine::LogCapture log;
    SoundManager* player = MakePlayer({{Sound::DummySound, "first"}, {Sound::DummySound, "second"}});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"DummySound\" twice"), 1);
    player->PlayAudio(Sound::DummySound);
    // The earlier of two entries for a sound wins, the opposite of the time manager, where the
    // later one does.
    EXPECT_EQ(recorder.Clips(), std::vector<std::string>{"first"});
    world.DestroyImmediate(&player->GetSceneObject());

    SoundManager* empty = MakePlayer({});
    empty->PlayAudio(Sound::DummySound);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no clip for \"DummySound\""), 1);
    world.DestroyImmediate(&empty->GetSceneObject());

    // A player without a source warns once at the start, and playing on it must do nothing rather
    // than crash.
    SoundManager* silent = MakePlayer({{Sound::DummySound, "pop"}}, false);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no AudioSource"), 1);
    silent->PlayAudio(Sound::DummySound);
    // The recorder was not cleared in this test, so the lone "first" shows that the last two
    // players added nothing.
    EXPECT_EQ(recorder.Clips(), std::vector<std::string>{"first"});
}
