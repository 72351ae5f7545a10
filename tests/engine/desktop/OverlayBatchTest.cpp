/*
 * Checks the vertices that overlay drawing produces, without a window or a GPU. Each batch test
 * fills an OverlayBatch with rectangles, glyphs or text and then reads back its vertex list, often
 * reduced to a bounding box. Vertex order counts here: some checks pick a vertex by index, and the
 * last one must belong to whatever is drawn on top. The final test asks the shared bitmap font
 * directly how it measures characters it cannot draw.
 */
#include "engine/desktop/OverlayBatch.h"

#include "engine/desktop/BitmapFont.h"

#include <gtest/gtest.h>

using namespace engine::desktop;

namespace
{
// The bounding box of everything in the batch.
OverlayRect Bounds(const OverlayBatch& batch)
{
    // Starts inside out so that the first vertex replaces both corners. An empty batch would come
    // back with a negative size.
    glm::vec2 low(1e9f), high(-1e9f);
    for (const OverlayVertex& v : batch.Vertices())
    {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    return OverlayRect{low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST(OverlayBatch, ARectIsTwoFlatTrianglesCoveringIt)
{
    OverlayBatch batch;
    batch.AddRect({10, 20, 100, 50}, glm::vec4(1, 0, 0, 1));
    ASSERT_EQ(batch.Vertices().size(), 6u);
    const OverlayRect b = Bounds(batch);
    EXPECT_EQ(b.x, 10.0f);
    EXPECT_EQ(b.y, 20.0f);
    EXPECT_EQ(b.width, 100.0f);
    EXPECT_EQ(b.height, 50.0f);
    // Vertex 3 opens the second triangle, so this shows that the colour and the flat marker are
    // not limited to the first.
    EXPECT_EQ(batch.Vertices()[3].color, glm::vec4(1, 0, 0, 1));
    EXPECT_LT(batch.Vertices()[3].uv.x, 0.0f) << "a flat colour samples no glyph";
}

TEST(OverlayBatch, AGlyphCarriesItsAtlasCorners)
{
    OverlayBatch batch;
    batch.AddGlyph({10, 20, 8, 12}, glm::vec2(0.25f, 0.5f), glm::vec2(0.3f, 0.6f), glm::vec4(1));
    ASSERT_EQ(batch.Vertices().size(), 6u);
    EXPECT_EQ(batch.Vertices()[0].uv, glm::vec2(0.25f, 0.5f));
    // Vertex 2 is the corner opposite vertex 0: 10 + 8 = 18 and 20 + 12 = 32. It has to carry the
    // second atlas corner.
    EXPECT_EQ(batch.Vertices()[2].position, glm::vec2(18, 32));
    EXPECT_EQ(batch.Vertices()[2].uv, glm::vec2(0.3f, 0.6f));
}

TEST(OverlayBatch, BitmapCapitalsAreSevenTenthsOfTheSizeAndCentred)
{
    OverlayBatch batch;
    const OverlayRect box{100, 400, 340, 80};
    batch.AddText("HELLO", box, 30, glm::vec4(0, 0, 0, 1));
    const OverlayRect b = Bounds(batch);
    // 0.7 * 30 = 21. The text is black and so has no outline to widen the bounds. The box's centre
    // is 100 + 340 / 2 = 270 across and 400 + 80 / 2 = 440 down.
    EXPECT_NEAR(b.height, 21.0f, 1e-3f);
    EXPECT_NEAR(b.x + b.width * 0.5f, 270.0f, 0.01f);
    EXPECT_NEAR(b.y + b.height * 0.5f, 440.0f, 0.01f);
}

TEST(OverlayBatch, LightTextIsOutlinedInDarkAndDarkTextIsNot)
{
    // Zero alpha is how "no outline" is expressed.
    EXPECT_EQ(TextOutlineColor(glm::vec4(0.1f, 0.1f, 0.1f, 1)).a, 0.0f);
    const glm::vec4 outline = TextOutlineColor(glm::vec4(1, 0.84f, 0.2f, 1));
    EXPECT_GT(outline.a, 0.5f);
    EXPECT_LT(outline.r + outline.g + outline.b, 0.5f);

    OverlayBatch dark, light;
    dark.AddText("GO", {0, 0, 200, 80}, 40, glm::vec4(0, 0, 0, 1));
    light.AddText("GO", {0, 0, 200, 80}, 40, glm::vec4(1));
    EXPECT_GT(light.Vertices().size(), 8 * dark.Vertices().size()) << "stamps of the letters around them";
    // Later triangles cover earlier ones, so the letters must come last in the batch.
    EXPECT_EQ(light.Vertices().back().color, glm::vec4(1)) << "the letters on top of their outline";
}

TEST(OverlayBatch, CharactersTheBitmapFontLacksShowAsOneQuestionMarkEach)
{
    const BitmapFont& font = BitmapFont::Shared();
    // The two escaped bytes are one UTF-8 character, so the width must match one question mark,
    // not two.
    const InkBox accented = font.MeasureLine("caf\xc3\xa9", 14, 1);
    const InkBox plain = font.MeasureLine("caf?", 14, 1);
    EXPECT_EQ(accented.right, plain.right);
    EXPECT_TRUE(font.MeasureLine("", 14, 1).empty);
    EXPECT_TRUE(font.MeasureLine("   ", 14, 1).empty);
}
} // namespace
