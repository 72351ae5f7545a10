/*
 * Runs audio sources in a world stepped at a fixed 1/16 s and checks what reaches the audio
 * output. While a recorder exists it is that output, so the checks read its list of captured
 * sounds. Mute, master volume and the clip list belong to no single source, so the fixture resets
 * them around its tests.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace
{
using namespace engine;

// Every test starts and ends with sound unmuted at full volume and no listed clips but "coin".
struct CleanAudio
{
    CleanAudio()
    {
        Audio::Reset();
        AudioClips::Reset();
        AudioClips::SetDuration("coin", 0.5f);
    }
    ~CleanAudio()
    {
        Audio::Reset();
        AudioClips::Reset();
    }
};

class AudioSourceTest : public testing::Test
{
protected:
    // The batch stays open until the return, so the clip and loop flag are already set when it
    // closes.
    AudioSource* Make(const std::string& clip, bool loop = false)
    {
        World::SpawnBatch batch(m_World);
        auto* source = m_World.CreateObject("Speaker")->AddComponent<AudioSource>();
        source->clip = clip;
        source->loop = loop;
        return source;
    }

    CleanAudio m_Clean; // first, so the recorder below is installed after the reset
    World m_World;
    HeadlessRunner m_Runner{m_World, 1.0 / 16.0};
    // Declared last and so destroyed first: it hands the previous output back before the world
    // goes and the final reset runs.
    AudioRecorder m_Recorder;
};

TEST_F(AudioSourceTest, AClipPlaysForItsListedDurationOrOneSecond)
{
    struct Case
    {
        const char* clip;
        double seconds;
    };
    for (const Case& c : {Case{"coin", 0.5}, Case{"unlisted", 1.0}})
    {
        SCOPED_TRACE(c.clip);
        AudioSource* source = Make(c.clip);
        source->Play();
        const double start = Time::UnscaledNow();
        ASSERT_TRUE(m_Runner.RunUntil([&] { return !source->IsPlaying(); }, 100));
        // The end is only noticed between frames, so a 0.5 s clip may seem to last up to one
        // frame, 1/16 s, longer.
        EXPECT_NEAR(Time::UnscaledNow() - start, c.seconds, m_Runner.FrameStep() + 1e-9);
    }
    EXPECT_EQ(m_Recorder.Clips(), (std::vector<std::string>{"coin", "unlisted"}));
}

TEST_F(AudioSourceTest, SoundRunsInRealTimeWhileTheGameIsPaused)
{
    AudioSource* source = Make("coin");
    Time::SetTimeScale(0.0f);
    source->Play();
    // Longer than the 0.5 s of "coin", so a source that followed the stopped game clock would
    // still be playing here.
    m_Runner.RunSeconds(0.75);
    EXPECT_FALSE(source->IsPlaying());
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, ALoopingClipPlaysUntilStopped)
{
    AudioSource* source = Make("coin", true);
    source->Play();
    m_Runner.RunSeconds(3.0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PlaybackTime(), 0.0f, 1e-6f); // 3 s is six whole loops of 0.5 s
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(m_Recorder.StoppedClips(), (std::vector<std::string>{"coin"}));
    // Looping adds no records: one Play is one sound, however often it repeats.
    ASSERT_EQ(m_Recorder.Sounds().size(), 1u);
    EXPECT_TRUE(m_Recorder.Sounds()[0].loop);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndDoNotCountAsPlaying)
{
    AudioSource* source = Make("music", true);
    source->volume = 0.8f;
    source->Play();
    source->PlayOneShot("coin", 0.5f);
    source->PlayOneShot("coin");
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_EQ(m_Recorder.Sounds().size(), 3u);
    // Sounds are kept in call order: 0 is the music, 1 and 2 the one-shots. The scale passed in
    // multiplies the source's volume, so 0.8 * 0.5 gives 0.4, and without a scale it stays 0.8.
    const PlayedSound& shot = m_Recorder.Sounds()[1];
    EXPECT_TRUE(shot.oneShot);
    EXPECT_FALSE(shot.loop);
    EXPECT_EQ(shot.source, "Speaker");
    EXPECT_FLOAT_EQ(shot.volume, 0.4f);
    EXPECT_FLOAT_EQ(m_Recorder.Sounds()[2].volume, 0.8f);

    AudioSource* quiet = Make("");
    quiet->Play();
    EXPECT_FALSE(quiet->IsPlaying());
    EXPECT_EQ(m_Recorder.Sounds().size(), 3u);
}

TEST_F(AudioSourceTest, MuteAndVolumeShapeWhatIsHeard)
{
    struct Case
    {
        bool globalMute;
        bool sourceMute;
        float master;
        float expected;
    };
    AudioSource* source = Make("coin");
    source->volume = 0.5f;
    // Expected is source volume times master, or zero if either mute is on: 0.5 * 0.5 = 0.25. A
    // master of 3 still gives 0.5, not 1.5, because it is capped at 1.
    for (const Case& c :
         {Case{false, false, 1.0f, 0.5f}, Case{false, false, 0.5f, 0.25f}, Case{true, false, 1.0f, 0.0f},
          Case{false, true, 1.0f, 0.0f}, Case{false, false, 3.0f, 0.5f}})
    {
        m_Recorder.Clear();
        Audio::SetMuted(c.globalMute);
        Audio::SetMasterVolume(c.master);
        source->mute = c.sourceMute;
        source->PlayOneShot("coin");
        ASSERT_EQ(m_Recorder.Sounds().size(), 1u);
        EXPECT_FLOAT_EQ(m_Recorder.Sounds()[0].effectiveVolume, c.expected)
            << c.globalMute << c.sourceMute << " " << c.master;
        EXPECT_EQ(m_Recorder.AudibleClips().size(), c.expected > 0.0f ? 1u : 0u);
    }
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakeStartsOnEnable)
{
    AudioSource* source = nullptr;
    {
        // All fields must be set before this scope closes, since the source then starts by itself
        // without a call to Play.
        World::SpawnBatch batch(m_World);
        source = m_World.CreateObject("Jingle")->AddComponent<AudioSource>();
        source->clip = "music";
        source->loop = true;
        source->playOnAwake = true;
    }
    EXPECT_TRUE(source->IsPlaying());
    source->GetSceneObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->GetSceneObject().SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    // One start from the batch closing and one from the reactivation.
    EXPECT_EQ(m_Recorder.Clips(), (std::vector<std::string>{"music", "music"}));
}

// Recorders nest like a stack, so they must be destroyed in the reverse order of their creation.
TEST(AudioRecorderTest, RestoresThePreviousOutput)
{
    AudioRecorder outer;
    {
        AudioRecorder inner;
        EXPECT_EQ(&Audio::Output(), &inner);
    }
    EXPECT_EQ(&Audio::Output(), &outer);
}

} // namespace
