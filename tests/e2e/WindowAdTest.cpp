// The placeholder ad in a real window under a virtual X server, reached as a tester reaches it: the
// developer menu opened by a five-second hold, then its TEST AD button (docs/ad.play).
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace window_ad_test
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
    // Whether the pixel at the fraction (fx, fy) of the picture is within a few steps of `rgb`.
    bool Near(float fx, float fy, int r, int g, int b) const
    {
        const unsigned char* p =
            pixels.get() + 3 * (static_cast<int>(fy * height) * width + static_cast<int>(fx * width));
        return std::abs(p[0] - r) < 8 && std::abs(p[1] - g) < 8 && std::abs(p[2] - b) < 8;
    }
};
} // namespace window_ad_test

TEST(WindowAdTest, TheTestAdCoversTheWholeWindow)
{
#if !TARVIX_DEVELOPER_MENU
    GTEST_SKIP() << "configured without the developer menu";
#endif
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    tests::TempDir save;
    const std::string command = std::string("xvfb-run -a ") + TARVIX_BINARY_DIR +
                                "/bin/tarvix play --script " + TARVIX_SOURCE_DIR +
                                "/docs/ad.play --screenshot-dir " + shots.Path().string() + " --save-dir " +
                                save.Path().string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const window_ad_test::Shot menu(shots / "menu.png");
    const window_ad_test::Shot ad(shots / "ad.png");
    ASSERT_TRUE(menu.pixels && ad.pixels);
    EXPECT_TRUE(menu.Near(0.02f, 0.5f, 10, 13, 23)) << "the menu's shade covers the game";
    EXPECT_TRUE(ad.Near(0.5f, 0.3f, 71, 46, 140)) << "the ad's picture";
    EXPECT_TRUE(ad.Near(0.02f, 0.98f, 13, 13, 20)) << "the ad's backdrop, edge to edge";
}
