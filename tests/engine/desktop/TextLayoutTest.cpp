// Text fitting, headless: for both fonts, every glyph and its outline stays inside the rectangle
// it was given, whatever the size asked, the window's scale or the alignment.
#include "engine/desktop/TextLayout.h"

#include "engine/desktop/BitmapFont.h"
#include "engine/desktop/DesktopOptions.h"
#include "engine/desktop/TrueTypeFont.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine::desktop;

namespace
{
// Loads the font on the first call and shares it between the tests, as the static is initialised
// once. A failed load is remembered as null too, and SetUp checks for it.
const TrueTypeFont* LayoutTestFont()
{
    static const std::unique_ptr<TrueTypeFont> font = []
    {
        engine::Result<TrueTypeFont> loaded = TrueTypeFont::Load(DEFAULT_FONT_PATH);
        return loaded ? std::make_unique<TrueTypeFont>(std::move(loaded).Value()) : nullptr;
    }();
    return font.get();
}

class TextLayoutTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the bodies can dereference the
    // fonts without checking them.
    void SetUp() override
    {
        ASSERT_NE(LayoutTestFont(), nullptr)
            << DEFAULT_FONT_PATH << " (scripts/setup installs fonts-noto-core)";
        // Borrowed pointers: the outline font belongs to the static above and the bitmap font to
        // its own shared instance. Each test loops over both, so a rule has to hold for either
        // kind.
        fonts = {LayoutTestFont(), &BitmapFont::Shared()};
    }
    std::vector<const OverlayFont*> fonts;
};

// The edges count as inside, with a thousandth of a unit allowed for float rounding.
bool Inside(const glm::vec2& p, const OverlayRect& box)
{
    constexpr float SLACK = 1e-3f;
    return p.x >= box.x - SLACK && p.y >= box.y - SLACK && p.x <= box.x + box.width + SLACK &&
           p.y <= box.y + box.height + SLACK;
}

TEST_F(TextLayoutTest, EveryGlyphStaysInsideItsRectangle)
{
    // Chosen to strain the fit in different ways: many words to wrap, a forced line break, letters
    // that hang below the baseline, and one long word with no space to break at.
    const char* const texts[] = {"PLAY",
                                 "TAP TO START",
                                 "CONTINUE WITHOUT REWARD",
                                 "Touch the hero, draw through the enemies",
                                 "1,234,567",
                                 "LEVEL 12\nCOMPLETED",
                                 "gjpqy Wy",
                                 "Pneumonoultramicroscopic"};
    const OverlayRect boxes[] = {{0, 0, 540, 100},   {20, 860, 200, 60}, {10, 10, 120, 40},
                                 {300, 40, 60, 200}, {5, 5, 30, 14},     {0, 400, 500, 40}};
    const float sizes[] = {20, 48, 88};
    const float scales[] = {0.5f, 1.0f, 2.0f, 3.0f};
    const glm::vec2 aligns[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}};
    int drawn = 0;
    for (const OverlayFont* font : fonts)
        for (const char* text : texts)
            for (const OverlayRect& box : boxes)
                for (float size : sizes)
                    for (float scale : scales)
                        for (const glm::vec2& align : aligns)
                        {
                            OverlayBatch batch;
                            batch.SetFont(font);
                            batch.SetPixelScale(scale);
                            batch.AddText(text, box, size, glm::vec4(1), align); // white: outlined
                            // Small boxes may legitimately leave the text out. Four of the six are
                            // roomy: 540x100, 200x60, 120x40 and 500x40. The 60x200 one is too
                            // narrow and the 30x14 one too small on both sides.
                            const bool roomy = box.width >= 100 && box.height >= 40;
                            EXPECT_TRUE(!roomy || !batch.Empty()) << text << " left out of a roomy box";
                            drawn += batch.Empty() ? 0 : 1;
                            for (const OverlayVertex& v : batch.Vertices())
                                if (!Inside(v.position, box))
                                {
                                    ADD_FAILURE() << '"' << text << "\" at " << size << " x" << scale
                                                  << " in " << box.width << "x" << box.height << " reaches "
                                                  << v.position.x << "," << v.position.y;
                                    // One stray vertex is enough to report a combination, so the
                                    // rest of its batch is skipped.
                                    break;
                                }
                        }
    // Keeps the test from passing on empty batches. There are 2 * 8 * 6 * 3 * 4 * 3 = 3456
    // combinations, and 2304 of them use a roomy box.
    EXPECT_GT(drawn, 1000);
}

TEST_F(TextLayoutTest, TextThatFitsKeepsItsSizeAndMeetsTheAlignedEdges)
{
    const OverlayRect box{100, 100, 400, 120};
    TextFit fit;
    // The ink must keep this far from every edge. For the box below, the left and top limits are
    // 100 + 6 = 106, the right one is 500 - 6 = 494 and the bottom one is 220 - 6 = 214.
    fit.padding = 6;
    for (const OverlayFont* font : fonts)
    {
        const TextBlock topLeft = LayOutText(*font, "SCORE", box, 40, {0, 0}, fit);
        EXPECT_EQ(topLeft.size, 40.0f);
        EXPECT_FALSE(topLeft.wrapped);
        EXPECT_NEAR(topLeft.ink.left, 106.0f, 1e-3f);
        EXPECT_NEAR(topLeft.ink.top, 106.0f, 1e-3f);
        EXPECT_NEAR(topLeft.ink.Height(), font->CapHeight(40), 2.0f)
            << "capitals (round ones overshoot a little)";

        const TextBlock bottomRight = LayOutText(*font, "SCORE", box, 40, {1, 1}, fit);
        EXPECT_NEAR(bottomRight.ink.right, 494.0f, 1e-3f);
        EXPECT_NEAR(bottomRight.ink.bottom, 214.0f, 1e-3f);

        const TextBlock centred = LayOutText(*font, "SCORE", box, 40, {0.5f, 0.5f}, fit);
        EXPECT_NEAR((centred.ink.left + centred.ink.right) * 0.5f, 300.0f, 1e-3f);
        // The centre is 100 + 120 / 2 = 160. Vertical centring is allowed a whole unit, while the
        // horizontal check above it is held to a thousandth.
        EXPECT_NEAR((centred.ink.top + centred.ink.bottom) * 0.5f, 160.0f, 1.0f);
    }
}

TEST_F(TextLayoutTest, ALongLabelWrapsWhenThatKeepsItLargerThanOneShrunkLine)
{
    TextFit fit;
    fit.outlined = true;
    for (const OverlayFont* font : fonts)
    {
        const OverlayRect button{0, 0, 200, 90};
        const TextBlock block = LayOutText(*font, "CONTINUE WITHOUT REWARD", button, 40, {0.5f, 0.5f}, fit);
        ASSERT_FALSE(block.Empty());
        EXPECT_TRUE(block.wrapped);
        EXPECT_GE(block.lines.size(), 2u);
        // The same label with its spaces replaced by hyphens shows the size it gets when shrinking
        // is the only way to fit.
        const TextBlock oneLine =
            LayOutText(*font, "CONTINUE-WITHOUT-REWARD", button, 40, {0.5f, 0.5f}, fit); // nowhere to wrap
        EXPECT_FALSE(oneLine.wrapped);
        // Wrapping has to gain more than 5% in size over the single line.
        EXPECT_GT(block.size, oneLine.size * 1.05f);

        // A wide, low strip keeps one line and shrinks it a little instead.
        const TextBlock strip = LayOutText(*font, "Touch the hero, draw through the enemies", {0, 0, 500, 40},
                                           26, {0.5f, 0.5f}, fit);
        EXPECT_EQ(strip.lines.size(), 1u);
        // 0.75 * 26 = 19.5, so the line may lose less than a quarter of its size.
        EXPECT_GT(strip.size, 0.75f * 26);
        // The ink has to fit between the paddings on both sides, with the same small allowance for
        // rounding.
        EXPECT_LE(strip.ink.Width(), 500.0f - 2 * fit.padding + 1e-3f);
    }
}

TEST_F(TextLayoutTest, TextWithNoRoomIsLeftOut)
{
    for (const OverlayFont* font : fonts)
    {
        // Three ways to have nothing to draw: a box 6 wide, a box with no height, and an empty
        // string. Each gives an empty block, which callers can test with Empty().
        EXPECT_TRUE(LayOutText(*font, "SETTINGS", {0, 0, 6, 40}, 30, {0.5f, 0.5f}, TextFit{}).Empty());
        EXPECT_TRUE(LayOutText(*font, "SETTINGS", {0, 0, 200, 0}, 30, {0.5f, 0.5f}, TextFit{}).Empty());
        EXPECT_TRUE(LayOutText(*font, "", {0, 0, 200, 60}, 30, {0.5f, 0.5f}, TextFit{}).Empty());
    }
}
} // namespace
