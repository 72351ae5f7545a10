// The shipped success screen, end to end: a slash level won by the bot, the meter stopped on its
// best sector for a rewarded ad on "End_Level_Winnings", the multiplied reward credited once
// through the currency manager, and NEXT LEVEL pressed while the coins are still flying.
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/MultiplierMeter.h"
#include "currency/CoinCollectEffect.h"
#include "currency/CurrencyManager.h"
#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/levels/WinPayout.h"
#include "game/scenes/GameScreens.h"
#include "game/sim/LevelPlay.h"
#include "game/ui/ButtonNames.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{
int RewardScreenCoins()
{
    return TarvixSDK::Instance()->GetManager<CurrencyManager>()->GetCurrencyCount(Bindings::Currency::Coin);
}
} // namespace

TEST(RewardScreenTest, AWonLevelTakesTheMultiplierAndASceneSwitchMidFlightLosesNothing)
{
    tests::TempDir dir;
    game::SimOptions options;
    game::GameSession session(dir.Path());
    session.Ads().SetFill(engine::AdFill::Fill);
    engine::HeadlessRunner runner(session.World(), options.frameStep);
    session.Start(0);
    game::LevelPlay play(session, runner, options);
    const engine::Result<game::LevelResult> result = play.PlayNext();
    ASSERT_TRUE(result) << result.Error();
    ASSERT_TRUE(result->won);

    engine::World& world = session.World();
    MultiplierMeter* meter = game::FindMultiplierMeter(world);
    ASSERT_NE(meter, nullptr);
    const int base = game::WinPayout::CoinsFor(result->killed);
    EXPECT_EQ(meter->coinsEarnedInLevel, base);
    EXPECT_TRUE(meter->WasUserRewarded());
    EXPECT_EQ(result->multiplier, 5) << "the bot stops the needle on X5";
    EXPECT_EQ(result->reward, base * result->multiplier);
    ASSERT_EQ(session.Ads().Requests().size(), 1u);
    EXPECT_EQ(session.Ads().Requests()[0].placement, "End_Level_Winnings");
    EXPECT_EQ(session.Ads().Requests()[0].format, engine::AdFormat::Rewarded);

    // NEXT LEVEL is shown as soon as the reward is credited, while its coins still fly.
    CoinCollectEffect* coins = meter->m_CoinCollectEffect.Get();
    ASSERT_TRUE(runner.RunUntil([&] { return coins->CoinsInFlight() > 0; }, 60));
    const int paid = RewardScreenCoins();
    EXPECT_EQ(paid, result->reward);
    ASSERT_TRUE(play.GetBot().Tap(game::ButtonNames::NEXT_LEVEL));
    runner.RunSeconds(3.0);
    EXPECT_NE(engine::FindButton(world, game::ButtonNames::TAP_TO_START), nullptr) << "the next level is up";
    EXPECT_EQ(coins->CoinsInFlight(), 0);
    EXPECT_EQ(RewardScreenCoins(), paid);
    EXPECT_EQ(TarvixSDK::Instance()->Controller()->CurrentLevelNumber(), 2);
    session.Close();
}
