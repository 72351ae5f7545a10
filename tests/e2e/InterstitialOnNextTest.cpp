// NEXT LEVEL asks for the paced interstitial from the ads manager's minimum level on, at most once
// a minute of wall-clock time, and the next level follows the ad.
#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/core/Headless.h"
#include "engine/core/WallClock.h"
#include "game/GameSession.h"
#include "game/sim/LevelPlay.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
long InterstitialsAsked(const engine::LocalAdNetwork& ads)
{
    const auto& requests = ads.Requests();
    return std::count_if(requests.begin(), requests.end(),
                         [](const engine::LocalAdNetwork::Request& r)
                         { return r.format == engine::AdFormat::Interstitial; });
}
} // namespace

TEST(InterstitialOnNextTest, FromTheThirdLevelOnOncePerMinute)
{
    tests::TempDir dir;
    engine::ManualWallClock clock(1'000'000.0);
    engine::ScopedWallClock scoped(clock.Source());
    game::SimOptions options;
    game::GameSession session(dir.Path());
    session.Ads().SetFill(engine::AdFill::Fill);
    engine::HeadlessRunner runner(session.World(), options.frameStep);
    session.Start(0);
    game::LevelPlay play(session, runner, options);

    // {minutes waited on the success screen, interstitials asked for by then}
    const std::vector<std::pair<double, long>> steps = {{2, 0}, {2, 0}, {2, 1}, {0.5, 1}, {2, 2}};
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        const engine::Result<game::LevelResult> result = play.PlayNext();
        ASSERT_TRUE(result) << result.Error();
        ASSERT_TRUE(result->won);
        clock.Advance(steps[i].first * 60.0);
        play.Continue(*result); // NEXT LEVEL
        EXPECT_EQ(InterstitialsAsked(session.Ads()), steps[i].second);
    }
    const engine::Result<game::LevelResult> after = play.PlayNext();
    ASSERT_TRUE(after) << after.Error() << ": the level after the ad did not come";
    EXPECT_EQ(after->level, 6);
    session.Close();
}
