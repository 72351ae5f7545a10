// The forward-stack mode's first level played in a real window under a virtual X server, through
// a script of timed finger lines (tests/e2e/scripts/forwardstack.play): the start screen, the tap
// to start, a finger that steers the chain round the walls to the finish, the success screen, NO
// THANKS and the coins credited. The level's outcome comes out on stdout as one JSON line.
#include "game/forwardstack/StackController.h"
#include "game/forwardstack/StackRun.h"
#include "support/Picture.h"
#include "support/PlaySupport.h"
#include "support/TempDir.h"
#include "support/WindowScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace
{
// The nodes' yellow (the coin icons and the buttons are yellow too).
bool StackNodeYellow(const unsigned char* p)
{
    return p[0] > 180 && p[1] > 130 && p[1] < 230 && p[2] < 90;
}
} // namespace

TEST(StackWindowTest, TheFirstLevelSteeredRoundTheWallsIsWonAndPaidByTheNodesCarried)
{
    if (!tests::HasXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    tests::TempDir save;
    const tests::WindowRun run = tests::PlayScriptInWindow("tests/e2e/scripts/forwardstack.play",
                                                           shots.Path(), save.Path(), "ForwardStackScene");
    ASSERT_EQ(run.status, 0) << run.command;
    const std::vector<nlohmann::json>& lines = run.lines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["level"], 1);
    EXPECT_EQ(lines[0]["outcome"], "won");
    // Every node of the level gathered and none lost: the reward pays for all of them.
    EXPECT_EQ(lines[0]["reward"], game::StackRun::CoinsFor(12));
    EXPECT_EQ(lines[0]["coins"], game::StackRun::CoinsFor(12));

    const tests::Picture start(shots.Path() / "start.png");
    const tests::Picture game(shots.Path() / "game.png");
    const tests::Picture chain(shots.Path() / "chain.png");
    const tests::Picture won(shots.Path() / "won.png");
    ASSERT_TRUE(start.Loaded() && game.Loaded() && chain.Loaded() && won.Loaded());
    EXPECT_EQ(start.width, 540);
    EXPECT_EQ(start.height, 960);
    // The chain grows: more of the nodes' yellow near the runner once two rows are gathered than
    // after the first (the start screen is no measure: its buttons and coin icon are yellow too).
    EXPECT_GT(chain.Count(StackNodeYellow, 0, 560, -1, 820, 2),
              game.Count(StackNodeYellow, 0, 560, -1, 820, 2));
    // Below the HUD, where the coin icons and the title are not.
    EXPECT_GT(chain.Count(StackNodeYellow, 0, chain.height / 4, -1, -1, 2), 0);
    // The success screen's green fills the middle of the picture.
    const unsigned char* middle = won.At(60, 450);
    EXPECT_LT(middle[0], 120);
    EXPECT_GT(middle[1], 140);

    const nlohmann::json saved = e2e::ReadSave(save.Path());
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved[game::StackController::PAYLOAD_KEY]["CurrentLevelNumber"], 2);
}
