// The drawing scene in a real window under a virtual X server, played by the scripts
// tests/e2e/scripts/drawing_win.play and drawing_lose.play: the pictures show the pencil line while
// it is drawn, the blue tube it became, the ball on it, and the success or the fail screen; the
// level's outcome comes out on stdout.
#include "support/TempDir.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace DrawingWindowTestLocal
{
struct Shot
{
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    explicit Shot(const std::filesystem::path& file)
    {
        int channels = 0;
        pixels.reset(stbi_load(file.c_str(), &width, &height, &channels, 3));
    }
    bool Loaded() const { return pixels != nullptr; }
    glm::ivec3 At(int x, int y) const
    {
        const unsigned char* p = pixels.get() + 3 * (y * width + x);
        return {p[0], p[1], p[2]};
    }
};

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
    const std::string command = std::string("xvfb-run -a ") + TARVIX_BINARY_DIR +
                                "/bin/tarvix play --scene DrawingScene --script " + TARVIX_SOURCE_DIR +
                                "/tests/e2e/scripts/" + script + " --screenshot-dir " +
                                shots.Path().string() + " --save-dir " + save.Path().string() + " > " +
                                (shots.Path() / "outcomes.txt").string() + " 2> /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream outcomes(shots.Path() / "outcomes.txt");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(outcomes, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

bool HasXvfb()
{
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

TEST(DrawingWindowTest, ALineDrawnToTheFlagBecomesATubeThatWinsTheLevel)
{
    if (!HasXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    const std::vector<nlohmann::json> lines = PlayInWindow("drawing_win.play", shots);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["level"], 1);
    EXPECT_EQ(lines[0]["outcome"], "won");
    EXPECT_EQ(lines[0]["reward"], 15);

    const Shot drawing(shots / "drawing.png"), tube(shots / "tube.png"), next(shots / "next.png");
    ASSERT_TRUE(drawing.Loaded() && tube.Loaded() && next.Loaded());
    // The script draws from (-3.6, 4.8) to (2.8, -3.6): halfway drawn, its first quarter is pencil
    // and its far end still paper; once lifted, the whole line is the blue tube.
    const glm::ivec2 quarter = Pixel(-2.0f, 2.7f), far = Pixel(2.0f, -2.55f), middle = Pixel(-0.4f, 0.6f);
    EXPECT_TRUE(Dark(drawing.At(quarter.x, quarter.y)));
    EXPECT_FALSE(Dark(drawing.At(far.x, far.y)) || Blue(drawing.At(far.x, far.y)));
    EXPECT_TRUE(Blue(tube.At(middle.x, middle.y)));
    EXPECT_TRUE(Blue(tube.At(far.x, far.y)));
    EXPECT_FALSE(Dark(tube.At(quarter.x, quarter.y))); // the pencil line is gone
    // The success screen's green backdrop, after NO THANKS credited the reward.
    const glm::ivec3 panel = next.At(490, 300);
    EXPECT_GT(panel.y, 140);
    EXPECT_LT(panel.x, 120);
}

TEST(DrawingWindowTest, ARampAwayFromTheFlagDropsTheBallAndTheFailScreenShows)
{
    if (!HasXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    const std::vector<nlohmann::json> lines = PlayInWindow("drawing_lose.play", shots);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["outcome"], "lost");
    const Shot lost(shots / "lost.png");
    ASSERT_TRUE(lost.Loaded());
    const glm::ivec3 panel = lost.At(270, 300); // the fail screen's red backdrop
    EXPECT_GT(panel.x, 150);
    EXPECT_LT(panel.y, 100);
}

} // namespace DrawingWindowTestLocal
