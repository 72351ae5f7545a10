// The desktop's sound output on SDL's "dummy" audio driver, which plays in real time to nowhere:
// files read by clip name, loops stopped, the game-wide mute followed, and bad files or a missing
// device reported without stopping anything.
#include "engine/desktop/MixerAudioOutput.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

using namespace engine;
using namespace engine::desktop;

namespace
{
// A mono 16-bit tone of `seconds` at 22050 Hz.
void WriteMixerTestWav(const std::filesystem::path& file, double seconds)
{
    // Truncates to whole frames: 0.5 s at 22050 Hz gives 11025.
    const std::uint32_t rate = 22050, frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    // Copies the integer's own bytes, which match WAV's little-endian fields when the host is
    // little-endian too.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts what follows this field: 36 more header bytes plus two per frame. For
    // the 0.5 s hum that is 36 + 22050 = 22086.
    u32(36 + frames * 2);
    out << "WAVEfmt ";
    u32(16);
    // Format 1 is plain PCM, then comes one channel. A frame is therefore one 2-byte sample, which
    // gives the rate * 2 bytes per second and the block size of 2 below.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000.0 * std::sin(i * 0.1))));
}

// Both kinds of sound share the source "Speaker", so a test that stops one of them has to tell
// them apart by clip name.
PlayedSound MixerTestSound(const std::string& clip, bool loop)
{
    PlayedSound sound;
    sound.clip = clip;
    sound.source = "Speaker";
    sound.loop = loop;
    sound.oneShot = !loop;
    return sound;
}

class MixerAudioOutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Audio's state is shared by the whole process. Resetting it here and in TearDown keeps a
        // mute, a volume or an installed output from leaking into the next test.
        Audio::Reset();
        // Must be set before Open(), because SDL picks its audio driver when audio is initialised.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The lengths matter: the 3 s beep outlasts the 800 ms sleep in the first test, while the
        // 0.5 s hum would end during it if it did not loop.
        WriteMixerTestWav(dir.Path() / "beep.wav", 3.0);
        WriteMixerTestWav(dir.Path() / "hum.wav", 0.5);
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test reads it.
        std::ofstream(dir.Path() / "broken.wav") << "not a sound";
    }
    void TearDown() override
    {
        // Runs after the test body has returned, so the body's local output is already destroyed.
        unsetenv("SDL_AUDIODRIVER");
        Audio::Reset();
    }
    tests::TempDir dir;
};
} // namespace

TEST_F(MixerAudioOutputTest, PlaysClipsFromTheirFilesAndStopsOnlyTheLoopThatWasStopped)
{
    MixerAudioOutput output(dir.Path());
    ASSERT_TRUE(output.Open().Ok());
    // A successful Open() also makes this object the game's current output.
    EXPECT_EQ(&Audio::Output(), &output);
    output.Played(MixerTestSound("beep", false));
    output.Played(MixerTestSound("hum", true));
    EXPECT_EQ(output.PlayingChannels(), 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(800)); // past the hum's length: it loops on
    EXPECT_EQ(output.PlayingChannels(), 2);
    output.Stopped("Speaker", "hum");
    EXPECT_EQ(output.PlayingChannels(), 1) << "the one-shot plays on";
}

TEST_F(MixerAudioOutputTest, TheGameWideMuteAndVolumeReachSoundsAlreadyPlaying)
{
    MixerAudioOutput output(dir.Path());
    Audio::SetMuted(true);
    ASSERT_TRUE(output.Open().Ok());
    EXPECT_EQ(output.MixerMasterVolume(), 0) << "opened while muted";
    output.Played(MixerTestSound("hum", true));
    Audio::SetMuted(false);
    EXPECT_EQ(output.MixerMasterVolume(), 128);
    Audio::SetMasterVolume(0.5f);
    // Full volume is 128 on the mixer's scale, so half of it is 64.
    EXPECT_EQ(output.MixerMasterVolume(), 64);
    // The hum was started while muted and still holds its channel: mute changes the volume, not
    // what plays.
    EXPECT_EQ(output.PlayingChannels(), 1);
}

TEST_F(MixerAudioOutputTest, AMissingOrUnreadableFileIsReportedOnceAndPlaysNothing)
{
    LogCapture log;
    MixerAudioOutput output(dir.Path());
    ASSERT_TRUE(output.Open().Ok());
    // Three rounds make repeated failures, so the counts of 1 below show that later attempts add
    // no warning.
    for (int i = 0; i < 3; ++i)
    {
        output.Played(MixerTestSound("missing", false));
        output.Played(MixerTestSound("broken", true));
    }
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"missing\" stays silent"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"broken\" stays silent"), 1);
    EXPECT_EQ(output.PlayingChannels(), 0);
    output.Played(MixerTestSound("beep", false));
    EXPECT_EQ(output.PlayingChannels(), 1);
}

TEST_F(MixerAudioOutputTest, WithoutADeviceOpenFailsAndTheGameStaysOnItsSilentOutput)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Taken before Open(), so the comparison below would notice a failed open that had still
    // replaced the output.
    IAudioOutput* before = &Audio::Output();
    MixerAudioOutput output(dir.Path());
    const Status opened = output.Open();
    EXPECT_FALSE(opened.Ok());
    EXPECT_FALSE(opened.Error().empty());
    EXPECT_FALSE(output.IsOpen());
    EXPECT_EQ(&Audio::Output(), before);
    output.Played(MixerTestSound("beep", false)); // harmless
    EXPECT_EQ(output.PlayingChannels(), 0);
}
