/*
 * Checks the vertices an overlay batch produces for rectangles and text, with nothing drawn. The
 * tests of rectangles, capitals and centring reduce a filled batch to one bounding box and compare
 * it with the position and size asked for. The last test compares vertex counts instead.
 */
#include "engine/desktop/OverlayBatch.h"

#include <gtest/gtest.h>

using namespace engine::desktop;

namespace
{
// The bounding box of everything in the batch.
OverlayRect Bounds(const OverlayBatch& batch)
{
    // The corners start inside out so that the first vertex replaces both. An empty batch would
    // give a negative size, so callers add something first.
    glm::vec2 low(1e9f), high(-1e9f);
    for (const OverlayVertex& v : batch.Vertices())
    {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    return OverlayRect{low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST(OverlayBatch, ARectIsTwoTrianglesCoveringIt)
{
    OverlayBatch batch;
    batch.AddRect({10, 20, 100, 50}, glm::vec4(1, 0, 0, 1));
    ASSERT_EQ(batch.Vertices().size(), 6u);
    const OverlayRect b = Bounds(batch);
    EXPECT_EQ(b.x, 10.0f);
    EXPECT_EQ(b.y, 20.0f);
    EXPECT_EQ(b.width, 100.0f);
    EXPECT_EQ(b.height, 50.0f);
    EXPECT_EQ(batch.Vertices()[3].color, glm::vec4(1, 0, 0, 1));
}

TEST(OverlayBatch, TextCapitalsAreAsTallAsAsked)
{
    OverlayBatch batch;
    batch.AddText("PLAY", 50, 100, 28, glm::vec4(1));
    ASSERT_FALSE(batch.Empty());
    const OverlayRect b = Bounds(batch);
    EXPECT_NEAR(b.y, 100.0f, 1e-3f);
    EXPECT_NEAR(b.height, 28.0f, 1e-3f);
    EXPECT_NEAR(b.x, 50.0f, 1e-3f);
    EXPECT_NEAR(b.width, OverlayBatch::MeasureText("PLAY", 28).x, 1e-3f);
}

TEST(OverlayBatch, CentredTextSitsInTheMiddleOfItsBox)
{
    OverlayBatch batch;
    const OverlayRect box{100, 400, 340, 80};
    batch.AddTextCentred("SETTINGS", box, 21, glm::vec4(1));
    const OverlayRect b = Bounds(batch);
    // The middle of the box is 100 + 340 / 2 = 270 across and 400 + 80 / 2 = 440 down.
    EXPECT_NEAR(b.x + b.width * 0.5f, 270.0f, 0.01f);
    EXPECT_NEAR(b.y + b.height * 0.5f, 440.0f, 0.01f);
}

TEST(OverlayBatch, CharactersTheFontLacksShowAsQuestionMarks)
{
    OverlayBatch accented, plain;
    // The accented letter is two bytes in UTF-8, and each counts as a missing character, hence two
    // question marks.
    accented.AddText("caf\xc3\xa9", 0, 0, 14, glm::vec4(1));
    plain.AddText("caf??", 0, 0, 14, glm::vec4(1));
    EXPECT_EQ(accented.Vertices().size(), plain.Vertices().size());
    EXPECT_EQ(OverlayBatch::MeasureText("", 14), glm::vec2(0.0f));
}
} // namespace
