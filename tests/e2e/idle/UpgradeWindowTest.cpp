// The upgrade desk's popup in a real window under a virtual X server, through docs/upgrades.play:
// the joystick walks onto the desk's pad, the popup opens with AD: FREE offered (no coins yet), the
// rewarded ad bought for BIG ARMS fills its bar and the tab's one step, and the STAFF tab has no bar.
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace upgradewindow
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
    const unsigned char* At(int x, int y) const { return pixels.get() + 3 * (y * width + x); }
};

// The bars' fill green and the ad button's blue, as drawn.
bool BarGreen(const unsigned char* p)
{
    return p[1] > 180 && p[0] < 120 && p[2] < 160;
}
bool AdBlue(const unsigned char* p)
{
    return p[2] > 200 && p[0] > 50 && p[0] < 130 && p[1] > 110 && p[1] < 200;
}
} // namespace upgradewindow

TEST(UpgradeWindowTest, TheDeskOpensTheTabbedPopupAndAnAdFillsABar)
{
    using upgradewindow::Shot;
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    tests::TempDir save;
    const std::string command = std::string("xvfb-run -a ") + TARVIX_BINARY_DIR +
                                "/bin/tarvix play --scene IdleArcadeScene --script " + TARVIX_SOURCE_DIR +
                                "/docs/upgrades.play --screenshot-dir " + shots.Path().string() +
                                " --save-dir " + save.Path().string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const Shot panel(shots.Path() / "panel.png");
    const Shot bought(shots.Path() / "upgrades.png");
    const Shot staff(shots.Path() / "staff.png");
    ASSERT_TRUE(panel.Loaded() && bought.Loaded() && staff.Loaded());
    // BIG ARMS' ad button, and its bar and the tab's still empty.
    EXPECT_TRUE(upgradewindow::AdBlue(panel.At(380, 400)));
    EXPECT_FALSE(upgradewindow::BarGreen(panel.At(210, 390)));
    EXPECT_FALSE(upgradewindow::BarGreen(panel.At(150, 278)));
    // One of BIG ARMS' two purchases of panel level 1, one of the tab's four.
    EXPECT_TRUE(upgradewindow::BarGreen(bought.At(210, 390)));
    EXPECT_FALSE(upgradewindow::BarGreen(bought.At(290, 390)));
    EXPECT_TRUE(upgradewindow::BarGreen(bought.At(150, 278)));
    EXPECT_FALSE(upgradewindow::BarGreen(bought.At(300, 278)));
    // STAFF works without levels: no tab bar, FAST TILL's ad button.
    EXPECT_FALSE(upgradewindow::BarGreen(staff.At(150, 278)));
    EXPECT_TRUE(upgradewindow::AdBlue(staff.At(380, 400)));
}
