/*
 * Checks the two directions of the mapping between a window and a 540 by 960 screen. FitScreen
 * gives the centred rectangle that the screen occupies in the window, and WindowToScreen takes a
 * window point back to screen coordinates. The second test feeds the first function's result into
 * the other, so the two must agree on offset and scale.
 */
#include "engine/desktop/WindowFit.h"

#include <gtest/gtest.h>

using namespace engine::desktop;

namespace
{
struct FitCase
{
    const char* name;
    int windowWidth, windowHeight;
    PixelRect expected;
};

class WindowFitTest : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(WindowFitTest, ScalesTheScreenToFitKeepingItsShape)
{
    const FitCase& c = GetParam();
    const PixelRect fit = FitScreen(c.windowWidth, c.windowHeight, 540, 960);
    EXPECT_EQ(fit.x, c.expected.x);
    EXPECT_EQ(fit.y, c.expected.y);
    EXPECT_EQ(fit.width, c.expected.width);
    EXPECT_EQ(fit.height, c.expected.height);
}

// Landscape shows the rounding: the scale is 1080 / 960 = 1.125, the width 607.5 becomes 608, and
// the left bar is (1920 - 608) / 2 = 656. The zero-sized window must give an empty rectangle.
INSTANTIATE_TEST_SUITE_P(Windows, WindowFitTest,
                         ::testing::Values(FitCase{"Exact", 540, 960, {0, 0, 540, 960}},
                                           FitCase{"Half", 270, 480, {0, 0, 270, 480}},
                                           FitCase{"Wide", 1000, 960, {230, 0, 540, 960}},
                                           FitCase{"Tall", 540, 1200, {0, 120, 540, 960}},
                                           FitCase{"Landscape", 1920, 1080, {656, 0, 608, 1080}},
                                           FitCase{"Empty", 0, 0, {0, 0, 0, 0}}),
                         [](const ::testing::TestParamInfo<FitCase>& info)
                         { return std::string(info.param.name); });

TEST(WindowToScreen, UndoesTheFit)
{
    // A 1080 x 1080 window holds the screen 607.5 wide, centred, at 1.125x.
    const glm::vec2 centre = WindowToScreen({540.0f, 540.0f}, 1080, 1080, 540, 960);
    // Half a pixel of slack absorbs the rounding of the 607.5 width to whole pixels.
    EXPECT_NEAR(centre.x, 270.0f, 0.5f);
    EXPECT_NEAR(centre.y, 480.0f, 0.5f);
    const PixelRect fit = FitScreen(1080, 1080, 540, 960);
    const glm::vec2 corner = WindowToScreen({static_cast<float>(fit.x), 0.0f}, 1080, 1080, 540, 960);
    EXPECT_NEAR(corner.x, 0.0f, 1e-4f);
    EXPECT_NEAR(corner.y, 0.0f, 1e-4f);
    const glm::vec2 half = WindowToScreen({135.0f, 240.0f}, 270, 480, 540, 960);
    EXPECT_EQ(half, glm::vec2(270.0f, 480.0f));
    // Points on the bars land outside the screen, so nothing there counts as on it.
    EXPECT_LT(WindowToScreen({10.0f, 500.0f}, 1080, 1080, 540, 960).x, 0.0f);
}
} // namespace
