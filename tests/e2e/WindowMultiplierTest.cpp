// A won slash level in a real window under a virtual X server: the meter stopped for the rewarded
// multiplier, the window's placeholder ad watched through its countdown and closed, and the coins
// credited once at the base reward times the multiplier (tests/e2e/scripts/win_multiplier.play).
#include "Scripts/_CodeGen/Bindings.h"
#include "currency/CurrencyManager.h"
#include "game/levels/WinPayout.h"
#include "support/Picture.h"
#include "support/TempDir.h"
#include "support/WindowScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

using namespace Tarvix::Tech;

TEST(WindowMultiplierTest, TheWatchedAdMultipliesTheRewardCreditedOnce)
{
    if (!tests::HasXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    tests::TempDir save;
    const tests::WindowRun run =
        tests::PlayScriptInWindow("tests/e2e/scripts/win_multiplier.play", shots.Path(), save.Path());
    ASSERT_EQ(run.status, 0) << run.command;
    const std::vector<nlohmann::json>& lines = run.lines;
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

    EXPECT_TRUE(tests::Picture(shots / "ad.png").Near(0.5f, 0.3f, 71, 46, 140))
        << "the placeholder ad's picture";
    EXPECT_FALSE(tests::Picture(shots / "meter.png").Near(0.5f, 0.3f, 71, 46, 140));
    EXPECT_FALSE(tests::Picture(shots / "coins.png").Near(0.5f, 0.3f, 71, 46, 140)) << "the ad closed";
}
