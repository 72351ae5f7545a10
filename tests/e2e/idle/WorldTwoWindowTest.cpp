// World 2 in a real window under a virtual X server, from a save that has just reached it: the
// greeting over the start screen, the tiled floor (grass open, dark ground for sale, the groups'
// pads), and the first wooden group bought on its pad with the C key's coins.
#include "support/Picture.h"
#include "support/TempDir.h"
#include "support/WindowScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace world_two_window
{
bool Grass(const unsigned char* p)
{
    return p[1] > 150 && p[0] < 120 && p[2] < 110;
}
bool Ground(const unsigned char* p) // unbought: dark slate
{
    return p[0] < 70 && p[1] < 80 && p[2] > p[0] && p[2] < 100;
}
bool Wood(const unsigned char* p)
{
    return p[0] > 160 && p[1] > 105 && p[1] < 150 && p[2] > 55 && p[2] < 100;
}
bool PadYellow(const unsigned char* p)
{
    return p[0] > 220 && p[1] > 180 && p[2] < 120;
}
} // namespace world_two_window

TEST(WorldTwoWindowTest, TheGreetingTheTiledFloorAndAGroupBoughtInAWindow)
{
    using tests::Picture;
    using namespace world_two_window;
    if (!tests::HasXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    tests::TempDir save;
    std::ofstream(save.Path() / "gameData.json")
        << R"({"KEY_IDLE_WORLD_PAYLOAD": {"CurrentLevelNumber": 2}})";
    const tests::WindowRun run = tests::PlayScriptInWindow("tests/e2e/scripts/idle_world2.play", shots.Path(),
                                                           save.Path(), "IdleArcadeScene");
    ASSERT_EQ(run.status, 0) << run.command;

    const Picture greeting(shots.Path() / "greeting.png");
    const Picture floor(shots.Path() / "floor.png");
    const Picture paying(shots.Path() / "paying.png");
    const Picture opened(shots.Path() / "opened.png");
    ASSERT_TRUE(greeting.Loaded() && floor.Loaded() && paying.Loaded() && opened.Loaded());
    // NEW WORLD! over the start screen, its LET'S GO button where the script taps.
    EXPECT_GT(greeting.Count(PadYellow, 120, 495, 420, 580), 1200);
    EXPECT_LT(floor.Count(PadYellow, 120, 495, 420, 580), 600);
    // The start's grass, the dark ground around it, and the first groups' pads at its right edge.
    EXPECT_GT(floor.Count(Grass), 3000);
    EXPECT_GT(floor.Count(Ground), 3000);
    EXPECT_GT(floor.Count(PadYellow, 400, 300), 150);
    EXPECT_LT(floor.Count(Wood), 50);
    // Standing on the pad, its price counting down; paid, the pad gives way to the wooden floor.
    EXPECT_GT(paying.Count(PadYellow, 200, 460, 350, 570), 100);
    EXPECT_GT(opened.Count(Wood), 2000);
    EXPECT_LT(opened.Count(PadYellow, 200, 460, 350, 570), 20);

    std::ifstream in(save.Path() / "gameData.json");
    ASSERT_TRUE(in);
    const nlohmann::json saved = nlohmann::json::parse(in);
    EXPECT_EQ(saved["KEY_NEW_WORLD_POPUP_PAYLOAD_KEY"]["LastUnlockedWorldNumber"], 2); // greeted once
    EXPECT_EQ(saved["MAP_STATE_KEY1"]["ItemIdToStateDict"]["MAP_45"], 1); // the group's tiles open
}
