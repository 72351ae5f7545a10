// A won slash level in a real window under a virtual X server: the meter stopped for the rewarded
// multiplier, the window's placeholder ad watched through its countdown and closed, and the coins
// credited once at the base reward times the multiplier (tests/e2e/scripts/win_multiplier.play).
#include "Scripts/_CodeGen/Bindings.h"
#include "currency/CurrencyManager.h"
#include "game/levels/WinPayout.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace Tarvix::Tech;

namespace window_multiplier_test
{
// Whether the picture's pixel at the fraction (fx, fy) is within a few steps of (r, g, b).
bool PixelNear(const std::filesystem::path& file, float fx, float fy, int r, int g, int b)
{
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(
        stbi_load(file.c_str(), &width, &height, &channels, 3), stbi_image_free);
    if (!pixels)
        return false;
    const unsigned char* p =
        pixels.get() + 3 * (static_cast<int>(fy * height) * width + static_cast<int>(fx * width));
    return std::abs(p[0] - r) < 8 && std::abs(p[1] - g) < 8 && std::abs(p[2] - b) < 8;
}
} // namespace window_multiplier_test

TEST(WindowMultiplierTest, TheWatchedAdMultipliesTheRewardCreditedOnce)
{
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    tests::TempDir save;
    const std::string command =
        std::string("xvfb-run -a ") + TARVIX_BINARY_DIR + "/bin/tarvix play --script " + TARVIX_SOURCE_DIR +
        "/tests/e2e/scripts/win_multiplier.play --screenshot-dir " + shots.Path().string() + " --save-dir " +
        save.Path().string() + " > " + (shots.Path() / "outcomes.txt").string() + " 2> /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::ifstream outcomes(shots.Path() / "outcomes.txt");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(outcomes, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 1u);
    const nlohmann::json& level = lines[0];
    ASSERT_EQ(level["outcome"], "won");
    const int base = game::WinPayout::CoinsFor(level["killed"].get<int>());
    EXPECT_GT(level["multiplier"].get<int>(), 1) << "the ad was watched to the end";
    EXPECT_EQ(level["reward"].get<int>(), base * level["multiplier"].get<int>());

    std::ifstream in(save.Path() / "settings.json");
    const nlohmann::json stored = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored["ints"][CurrencyManager::KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT +
                             std::string(NameOf(Bindings::Currency::Coin))],
              level["reward"])
        << "credited once, nothing before";

    EXPECT_TRUE(window_multiplier_test::PixelNear(shots / "ad.png", 0.5f, 0.3f, 71, 46, 140))
        << "the placeholder ad's picture";
    EXPECT_FALSE(window_multiplier_test::PixelNear(shots / "meter.png", 0.5f, 0.3f, 71, 46, 140));
    EXPECT_FALSE(window_multiplier_test::PixelNear(shots / "coins.png", 0.5f, 0.3f, 71, 46, 140))
        << "the ad closed";
}
