// The shipped sound table against the shipped files: every sound the game plays has a clip, and
// every clip is a PCM WAV file the desktop mixer can read.
#include "game/scenes/GameSounds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>

namespace
{
// Checks the sound table from both ends. The first loop opens the clip of each configured sound,
// tests its 44-byte header through the little-endian reader and collects the sounds in a set; the
// second walks the enum and looks each sound up in that set. The second loop therefore depends on
// the first having run to its end: a failed ASSERT leaves the test at once, and the enum is then
// not checked.
std::uint32_t LittleEndian(const char* bytes, int count)
{
    std::uint32_t value = 0;
    // Starts at the last byte, the most significant one, so the bytes 10 00 (hex) give 16. The
    // cast to unsigned char keeps a byte of 0x80 or more from sign-extending into the higher bits.
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}
} // namespace

TEST(GameSoundsTest, EverySoundButThePlaceholderHasOneClipAndEveryClipIsAReadableWavFile)
{
    using Tarvix::Tech::Bindings;
    std::set<Bindings::Sounds> configured;
    for (const Tarvix::Tech::SoundManager::Config& config : game::GameSoundConfiguration())
    {
        const std::string name(Tarvix::Tech::NameOf(config.sound));
        SCOPED_TRACE(name + " -> " + config.audioClip);
        EXPECT_TRUE(configured.insert(config.sound).second) << "listed twice";
        std::ifstream in(game::SoundsDir() / (config.audioClip + ".wav"), std::ios::binary);
        ASSERT_TRUE(in) << "no file";
        char header[44] = {};
        in.read(header, sizeof header);
        // A file shorter than the header stops here, before the checks at fixed offsets. Those
        // offsets also require the data chunk to follow the format chunk directly, at byte 36.
        ASSERT_EQ(in.gcount(), 44);
        EXPECT_EQ(std::string(header, 4), "RIFF");
        EXPECT_EQ(std::string(header + 8, 8), "WAVEfmt ");
        EXPECT_EQ(LittleEndian(header + 20, 2), 1u) << "not PCM";
        EXPECT_EQ(LittleEndian(header + 34, 2), 16u) << "not 16-bit";
        EXPECT_EQ(std::string(header + 36, 4), "data");
        EXPECT_GT(LittleEndian(header + 40, 4), 0u) << "no samples";
    }
    for (std::size_t i = 0; i < Tarvix::Tech::BindingCount<Bindings::Sounds>(); ++i)
    {
        const auto sound = static_cast<Bindings::Sounds>(i);
        if (sound != Bindings::Sounds::DummySound)
            EXPECT_EQ(configured.count(sound), 1u) << Tarvix::Tech::NameOf(sound) << " has no clip";
    }
}
