// The runner mode in a real window under a virtual X server, through a script of timed finger lines:
// the start screen, tap to start, the run, a finger held on the track (the hazards slow and turn
// blue), and the end screen; the level's outcome comes out on stdout as one JSON line.
#include "game/runner/RunnerController.h"
#include "support/Picture.h"
#include "support/TempDir.h"
#include "support/WindowScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <vector>

namespace runnerwindow
{
// The hazards' two colours as lit in the window: red, and a light blue while held back (the runner's
// own blue is deeper).
bool HazardRed(const unsigned char* p)
{
    return p[0] > 180 && p[1] < 90 && p[2] < 90;
}
bool HazardBlue(const unsigned char* p)
{
    return p[2] > 180 && p[0] > 80 && p[0] < 150 && p[1] > 140 && p[1] < 210;
}
} // namespace runnerwindow

TEST(RunnerWindowTest, ARunWithAHeldFingerFromTheStartToTheEndScreen)
{
    using tests::Picture;
    if (!tests::HasXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    tests::TempDir save;
    const tests::WindowRun run = tests::PlayScriptInWindow("tests/e2e/scripts/runner_hold.play", shots.Path(),
                                                           save.Path(), "RunnerScene");
    ASSERT_EQ(run.status, 0) << run.command;
    const std::vector<nlohmann::json>& lines = run.lines;
    ASSERT_EQ(lines.size(), 1u) << "the level did not end within the script";
    EXPECT_EQ(lines[0]["level"], 1);
    EXPECT_EQ(lines[0]["events"][0], "progression_start:RunnerLevel-1");
    const bool won = lines[0]["outcome"] == "won";

    const Picture start(shots.Path() / "start.png");
    const Picture running(shots.Path() / "running.png");
    const Picture held(shots.Path() / "held.png");
    const Picture end(shots.Path() / "end.png");
    ASSERT_TRUE(start.Loaded() && running.Loaded() && held.Loaded() && end.Loaded());
    EXPECT_EQ(start.width, 540);
    EXPECT_EQ(start.height, 960);
    EXPECT_FALSE(start.SameAs(running));
    EXPECT_FALSE(running.SameAs(held));
    EXPECT_FALSE(held.SameAs(end));
    // Running free the block ahead is red; held, it is blue and there is no red hazard in sight.
    EXPECT_GT(running.Count(runnerwindow::HazardRed), 10);
    EXPECT_EQ(running.Count(runnerwindow::HazardBlue), 0);
    EXPECT_GT(held.Count(runnerwindow::HazardBlue), 10);
    EXPECT_EQ(held.Count(runnerwindow::HazardRed), 0);
    if (!won)
    {
        // The fail screen's red backdrop fills the middle of the end picture.
        const unsigned char* middle = end.At(270, 300);
        EXPECT_GT(middle[0], 150);
        EXPECT_LT(middle[1], 100);
    }

    std::ifstream in(save.Path() / "gameData.json");
    ASSERT_TRUE(in);
    const nlohmann::json saved = nlohmann::json::parse(in);
    // A won level is stored at once; a lost one leaves the record as it was (none yet: level 1).
    if (won)
        EXPECT_EQ(saved[game::RunnerController::PAYLOAD_KEY]["CurrentLevelNumber"], 2);
    else
        EXPECT_FALSE(saved.contains(game::RunnerController::PAYLOAD_KEY));
}
