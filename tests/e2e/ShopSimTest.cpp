// The sim's shopper: it buys with the real buttons, and over the levels every coin is accounted
// for: credited = spent + held.
#include "engine/core/Headless.h"
#include "game/GameSession.h"
#include "game/sim/LevelPlay.h"
#include "game/sim/ShopBot.h"
#include "game/sim/SimOptions.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

// Plays five levels on a fresh folder, with the level player and the shopper sharing one session
// and one headless runner. Each round keeps its order: play, read the rank, continue, then shop.
// The coin totals are compared once at the end, when purchases from all rounds are in.
TEST(ShopSimTest, UpgradesAreBoughtAndTheBooksBalance)
{
    tests::TempDir dir;
    game::GameSession session{dir.Path()};
    engine::HeadlessRunner runner{session.World(), game::SimOptions{}.frameStep};
    session.Start(0);
    game::LevelPlay play(session, runner, game::SimOptions{});
    game::ShopBot shopper(session.World(), runner);
    int lastRank = 0;
    for (int level = 1; level <= 5; ++level)
    {
        const auto result = play.PlayNext();
        ASSERT_TRUE(result) << result.Error();
        ASSERT_TRUE(result->won);
        const int rank = shopper.RankAfterLevel(true);
        // Zero means no rank has been read yet, so the first level is not compared; later a
        // smaller number is better.
        if (lastRank)
            EXPECT_LT(rank, lastRank) << "a won level climbs the board";
        lastRank = rank;
        play.Continue(*result);
        shopper.Shop(level, true);
    }
    const game::ShopReport report = shopper.Report(lastRank);
    int levels = 0;
    for (int l : report.upgrades)
        levels += l;
    EXPECT_GE(levels, 2) << "the cheapest upgrades were bought with the row's buttons";
    EXPECT_GT(shopper.Spent(), 0);
    EXPECT_EQ(shopper.Credited(), shopper.Spent() + shopper.Held());
}
