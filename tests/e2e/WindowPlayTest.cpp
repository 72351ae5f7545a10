// The first gameplay scene played in a real window under a virtual X server, through a script of
// timed finger lines: start screen, tap to start, the game screen, then the character waits in a
// gun's combat area without a stroke drawn until a bullet gets it, and the fail screen shows; the
// level's outcome comes out on stdout as one JSON line.
#include "support/Picture.h"
#include "support/PlaySupport.h"
#include "support/TempDir.h"
#include "support/WindowScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

TEST(WindowPlayTest, FirstSceneFromStartToTheEndScreen)
{
    using tests::Picture;
    if (!tests::HasXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    tests::TempDir save;
    const int gunLevel = e2e::FirstGunLevel();
    ASSERT_GT(gunLevel, 0) << "no shipped level has a gun aimed at the character";
    e2e::WriteLevelRecord(save.Path(), gunLevel);
    const tests::WindowRun run =
        tests::PlayScriptInWindow("tests/e2e/scripts/first_scene.play", shots.Path(), save.Path());
    ASSERT_EQ(run.status, 0) << run.command;

    // The level's outcome line on stdout, as `tarvix sim` prints it.
    const std::vector<nlohmann::json>& lines = run.lines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["level"], gunLevel);
    EXPECT_EQ(lines[0]["outcome"], "lost");
    EXPECT_EQ(lines[0]["events"][0], "progression_start:Level-" + std::to_string(gunLevel));

    const Picture start(shots.Path() / "start.png");
    const Picture game(shots.Path() / "game.png");
    const Picture end(shots.Path() / "end.png");
    ASSERT_TRUE(start.Loaded() && game.Loaded() && end.Loaded());
    EXPECT_EQ(start.width, 540);
    EXPECT_EQ(start.height, 960);
    for (const Picture* p : {&start, &game, &end})
        EXPECT_GT(p->Colours(), 3) << "a blank picture";
    EXPECT_FALSE(start.SameAs(game));
    EXPECT_FALSE(game.SameAs(end));
    EXPECT_FALSE(start.SameAs(end));

    // The fail screen's red backdrop fills the middle of the end picture.
    const unsigned char* middle = end.At(270, 300);
    EXPECT_GT(middle[0], 150);
    EXPECT_LT(middle[1], 100);
    EXPECT_LT(middle[2], 110);

    // Closing the window sent the game to the background first: the store was written, and the
    // lost level is still the one to play.
    const auto saved = e2e::ReadSave(save.Path());
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved[e2e::LEVEL_RECORD_KEY]["CurrentLevelNumber"], gunLevel);
}
