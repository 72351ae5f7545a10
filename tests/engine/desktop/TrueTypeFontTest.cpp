/*
 * Loads the default TrueType font from disk and checks its atlas, its choice of baked size and its
 * refusal of damaged files. Glyphs are baked at a few fixed sizes, and the size in the window,
 * text size times pixel scale, decides which bake is used. Measurements must still agree between
 * bakes, or text would change its layout with the window's scale. The damage test corrupts the
 * real file's bytes in memory and expects an error that carries the given name.
 */
#include "engine/desktop/TrueTypeFont.h"

#include "engine/desktop/DesktopOptions.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace engine::desktop;

namespace
{
// A file that cannot be opened gives an empty vector, which the size check in the damage test
// catches.
std::vector<unsigned char> FontFileBytes()
{
    std::ifstream in(DEFAULT_FONT_PATH, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(TrueTypeFont, BakesTheShippedFontIntoOneAtlas)
{
    engine::Result<TrueTypeFont> font = TrueTypeFont::Load(DEFAULT_FONT_PATH);
    ASSERT_TRUE(font) << font.Error() << " (scripts/setup installs fonts-noto-core)";
    const FontAtlasImage& atlas = font.Value().Atlas();
    EXPECT_LE(atlas.width, 2048);
    EXPECT_LE(atlas.height, 2048);
    // One byte per pixel, with no padding between the rows.
    ASSERT_EQ(atlas.pixels.size(),
              static_cast<std::size_t>(atlas.width) * static_cast<std::size_t>(atlas.height));
    std::size_t inked = 0;
    // Counts fully covered pixels alone. The softened edges of glyphs hold lower values and are
    // left out.
    for (unsigned char p : atlas.pixels)
        inked += p == 255 ? 1 : 0;
    EXPECT_GT(inked, 50000u) << "solid glyph interiors";
    EXPECT_NEAR(font.Value().CapHeight(100), 71.4f, 1.0f) << "capitals take 0.714 of the em";
}

TEST(TrueTypeFont, DrawsFromTheBakeNearestTheSizeInTheWindow)
{
    // The bake follows size * pixelScale. 20 at 2.0 needs 48 because 40 is well above 34, and 10
    // at 0.5 asks for 5 and gets the smallest, 12. 88 at 2.0 asks for 176 and gets the largest,
    // 136.
    const struct
    {
        float size, pixelScale, baked;
    } cases[] = {
        {20, 1.0f, 24}, {20, 2.0f, 48},  {24, 1.0f, 24},  {25, 1.0f, 24}, // a bake 6% small still serves
        {30, 1.0f, 34}, {88, 1.0f, 96},  {88, 2.0f, 136},                 // larger than every bake
        {10, 0.5f, 12}, {48, 0.25f, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrueTypeFont::BAKED_SIZES[TrueTypeFont::BakeFor(c.size, c.pixelScale)], c.baked)
            << c.size << " x" << c.pixelScale;

    engine::Result<TrueTypeFont> font = TrueTypeFont::Load(DEFAULT_FONT_PATH);
    ASSERT_TRUE(font);
    // The same line measures alike from every bake: only the glyphs' pixel edges differ.
    const InkBox small = font.Value().MeasureLine("TAP TO START", 40, 0.5f);
    // Scales 0.5 and 3.0 ask for 20 and 120 pixels, so the two lines come from different bakes.
    // Both results are in the text's own units, which is why they can be compared directly.
    const InkBox large = font.Value().MeasureLine("TAP TO START", 40, 3.0f);
    EXPECT_NEAR(small.Width(), large.Width(), 2.0f);
    EXPECT_NEAR(small.top, large.top, 2.0f);
}

TEST(TrueTypeFont, AMissingOrDamagedFileIsRefusedWithItsName)
{
    tests::TempDir dir;
    const engine::Result<TrueTypeFont> missing = TrueTypeFont::Load((dir.Path() / "gone.ttf").string());
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("gone.ttf"), std::string::npos) << missing.Error();

    const std::vector<unsigned char> bytes = FontFileBytes();
    // Makes sure the font was really read, since the cuts and the changed byte below depend on its
    // size.
    ASSERT_GT(bytes.size(), 10000u);
    const std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 3));
    const std::vector<unsigned char> text = {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o',
                                             'n', 't', ' ', 'f', 'i', 'l', 'e'};
    std::vector<unsigned char> flipped = bytes; // one byte changed inside a table
    // XOR with a non-zero value is certain to change the byte. The length and the start of the
    // file stay intact, so a check of those alone would not notice.
    flipped[bytes.size() / 2] ^= 0x5a;
    const std::vector<unsigned char>* damagedFiles[] = {&cut, &text, &flipped};
    for (const std::vector<unsigned char>* damaged : damagedFiles)
    {
        // Bytes in memory have no path, so the name is passed in separately for the error message.
        const engine::Result<TrueTypeFont> font = TrueTypeFont::FromBytes(*damaged, "bad.ttf");
        ASSERT_FALSE(font);
        EXPECT_NE(font.Error().find("bad.ttf"), std::string::npos) << font.Error();
    }
}
} // namespace
