// The placeholder ad in a real window under a virtual X server, reached as a tester reaches it: the
// developer menu opened by a five-second hold, then its TEST AD button (docs/ad.play).
#include "support/Picture.h"
#include "support/TempDir.h"
#include "support/WindowScript.h"

#include <gtest/gtest.h>

TEST(WindowAdTest, TheTestAdCoversTheWholeWindow)
{
#if !TARVIX_DEVELOPER_MENU
    GTEST_SKIP() << "configured without the developer menu";
#endif
    if (!tests::HasXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    tests::TempDir save;
    const tests::WindowRun run = tests::PlayScriptInWindow("docs/ad.play", shots.Path(), save.Path());
    ASSERT_EQ(run.status, 0) << run.command;
    const tests::Picture menu(shots / "menu.png");
    const tests::Picture ad(shots / "ad.png");
    ASSERT_TRUE(menu.Loaded() && ad.Loaded());
    EXPECT_TRUE(menu.Near(0.02f, 0.5f, 10, 13, 23)) << "the menu's shade covers the game";
    EXPECT_TRUE(ad.Near(0.5f, 0.3f, 71, 46, 140)) << "the ad's picture";
    EXPECT_TRUE(ad.Near(0.02f, 0.98f, 13, 13, 20)) << "the ad's backdrop, edge to edge";
}
