// The drawing scene in a real window under a virtual X server, played by the scripts
// tests/e2e/scripts/drawing_win.play and drawing_lose.play: the pictures show the pencil line while
// it is drawn, the blue tube it became, the ball on it, and the success or the fail screen; the
// level's outcome comes out on stdout.
#include "support/Picture.h"
#include "support/TempDir.h"
#include "support/WindowScript.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace DrawingWindowTestLocal
{
// A pixel of a window picture as a colour.
glm::ivec3 ColourAt(const tests::Picture& picture, int x, int y)
{
    const unsigned char* p = picture.At(x, y);
    return {p[0], p[1], p[2]};
}

// Window pixels of a point of the drawing plane (the camera shows 20 units over 960 pixels).
glm::ivec2 Pixel(float x, float y)
{
    return {static_cast<int>(270.0f + 48.0f * x), static_cast<int>(480.0f - 48.0f * y)};
}

bool Blue(const glm::ivec3& c)
{
    return c.z > 150 && c.z > c.x + 60;
}

bool Dark(const glm::ivec3& c)
{
    return c.x < 90 && c.y < 90 && c.z < 110;
}

// Plays `script` in the drawing scene; the outcome lines on stdout.
std::vector<nlohmann::json> PlayInWindow(const char* script, const tests::TempDir& shots)
{
    tests::TempDir save;
    const tests::WindowRun run = tests::PlayScriptInWindow(std::string("tests/e2e/scripts/") + script,
                                                           shots.Path(), save.Path(), "DrawingScene");
    EXPECT_EQ(run.status, 0) << run.command;
    return run.lines;
}

TEST(DrawingWindowTest, ALineDrawnToTheFlagBecomesATubeThatWinsTheLevel)
{
    if (!tests::HasXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    const std::vector<nlohmann::json> lines = PlayInWindow("drawing_win.play", shots);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["level"], 1);
    EXPECT_EQ(lines[0]["outcome"], "won");
    EXPECT_EQ(lines[0]["reward"], 15);

    const tests::Picture drawing(shots / "drawing.png"), tube(shots / "tube.png"), next(shots / "next.png");
    ASSERT_TRUE(drawing.Loaded() && tube.Loaded() && next.Loaded());
    // The script draws from (-3.6, 4.8) to (2.8, -3.6): halfway drawn, its first quarter is pencil
    // and its far end still paper; once lifted, the whole line is the blue tube.
    const glm::ivec2 quarter = Pixel(-2.0f, 2.7f), far = Pixel(2.0f, -2.55f), middle = Pixel(-0.4f, 0.6f);
    EXPECT_TRUE(Dark(ColourAt(drawing, quarter.x, quarter.y)));
    EXPECT_FALSE(Dark(ColourAt(drawing, far.x, far.y)) || Blue(ColourAt(drawing, far.x, far.y)));
    EXPECT_TRUE(Blue(ColourAt(tube, middle.x, middle.y)));
    EXPECT_TRUE(Blue(ColourAt(tube, far.x, far.y)));
    EXPECT_FALSE(Dark(ColourAt(tube, quarter.x, quarter.y))); // the pencil line is gone
    // The success screen's green backdrop, after NO THANKS credited the reward.
    const glm::ivec3 panel = ColourAt(next, 490, 300);
    EXPECT_GT(panel.y, 140);
    EXPECT_LT(panel.x, 120);
}

TEST(DrawingWindowTest, ARampAwayFromTheFlagDropsTheBallAndTheFailScreenShows)
{
    if (!tests::HasXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    const std::vector<nlohmann::json> lines = PlayInWindow("drawing_lose.play", shots);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["outcome"], "lost");
    const tests::Picture lost(shots / "lost.png");
    ASSERT_TRUE(lost.Loaded());
    const glm::ivec3 panel = ColourAt(lost, 270, 300); // the fail screen's red backdrop
    EXPECT_GT(panel.x, 150);
    EXPECT_LT(panel.y, 100);
}

} // namespace DrawingWindowTestLocal
