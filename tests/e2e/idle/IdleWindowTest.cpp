// The shop floor in a real window under a virtual X server, through a script of timed finger lines
// on the floating joystick: the floor, a customer paying at the manned till, and the first zone
// bought on its pad (with the C key's coins), its shelf standing where the pad was.
#include "support/Picture.h"
#include "support/TempDir.h"
#include "support/WindowScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace idlewindow
{
// A zone's pad for sale: bright yellow.
bool PadYellow(const unsigned char* p)
{
    return p[0] > 220 && p[1] > 180 && p[2] < 120;
}
// The till's cashier place while it is manned: light green.
bool MannedGreen(const unsigned char* p)
{
    return p[1] > 170 && p[0] < 140 && p[2] < 140;
}
// A shelf's wood.
bool ShelfBrown(const unsigned char* p)
{
    return p[0] > 110 && p[0] < 190 && p[1] > 60 && p[1] < 120 && p[2] < 80;
}
} // namespace idlewindow

TEST(IdleWindowTest, TheFloorACustomerPayingAndAZoneBoughtInAWindow)
{
    using tests::Picture;
    if (!tests::HasXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    tests::TempDir save;
    const tests::WindowRun run = tests::PlayScriptInWindow("tests/e2e/scripts/idle_shop.play", shots.Path(),
                                                           save.Path(), "IdleArcadeScene");
    ASSERT_EQ(run.status, 0) << run.command;

    const Picture floor(shots.Path() / "floor.png");
    const Picture paying(shots.Path() / "paying.png");
    const Picture unlocking(shots.Path() / "unlocking.png");
    const Picture unlocked(shots.Path() / "unlocked.png");
    ASSERT_TRUE(floor.Loaded() && paying.Loaded() && unlocking.Loaded() && unlocked.Loaded());
    EXPECT_EQ(floor.width, 540);
    EXPECT_EQ(floor.height, 960);
    // The first zone's pad is for sale on the floor; the player stands manning the till later on.
    EXPECT_GT(floor.Count(idlewindow::PadYellow), 20);
    // Manned, the till's place lights green under the player.
    EXPECT_GT(paying.Count(idlewindow::MannedGreen, 0, 400),
              floor.Count(idlewindow::MannedGreen, 0, 400) + 20);
    // On the pad the board grows and counts down; bought, the pad gives way to its shelf.
    EXPECT_GT(unlocking.Count(idlewindow::PadYellow, 150, 400, 390, 650), 100);
    EXPECT_LT(unlocked.Count(idlewindow::PadYellow, 150, 400, 390, 650), 10);
    EXPECT_GT(unlocked.Count(idlewindow::ShelfBrown, 150, 400, 390, 650), 50);

    std::ifstream in(save.Path() / "gameData.json");
    ASSERT_TRUE(in);
    const nlohmann::json saved = nlohmann::json::parse(in);
    EXPECT_EQ(saved["ZONEMANAGER_PAYLOAD_KEY1"]["ZoneStateDict"]["Z1_1"], 1); // bought
    EXPECT_EQ(saved["ZONE_UNLOCK_UI_KEY_Z1_1"], 0);
}
