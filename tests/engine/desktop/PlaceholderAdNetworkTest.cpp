#include "engine/desktop/PlaceholderAdNetwork.h"

#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/UIFind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::desktop::PlaceholderAdNetwork;

namespace
{
struct PlaceholderRig
{
    PlaceholderRig()
    {
        engine::Input::Install(world);
        engine::AdNetworkListener l;
        // The callbacks capture this rig's address, so it must not be copied or moved while the
        // ads can still call them.
        l.onRewardedGranted = [this] { heard.push_back("reward"); };
        l.onRewardedClosed = [this] { heard.push_back("closed"); };
        // Records the same word as a rewarded close. The tests tell them apart by which advert
        // they showed.
        l.onInterstitialClosed = [this] { heard.push_back("closed"); };
        ads.SetListener(l);
        runner.Run(1);
    }
    bool Shown(const char* button) const { return engine::FindButton(world, button) != nullptr; }
    // A failed ASSERT returns from this helper alone, and the calling test carries on.
    void Tap(const char* button)
    {
        const std::optional<glm::vec2> at = engine::FindButtonCenter(world, button);
        ASSERT_TRUE(at) << button;
        fingers.Tap(engine::ScriptTime::Next(), *at);
        // The tap is played out over frames, so the world has to run before its effect can be
        // checked.
        runner.Run(4);
    }

    // Declared first because the next three members are built from it, and destroyed last so that
    // it outlives them.
    engine::World world;
    PlaceholderAdNetwork ads{world};
    engine::ScriptedFingers fingers{world};
    engine::HeadlessRunner runner{world};
    std::vector<std::string> heard;
};
} // namespace

TEST(PlaceholderAdNetworkTest, ARewardedAdGrantsOnlyWhenWatchedToTheEndThenClosesOnTheButton)
{
    PlaceholderRig rig;
    ASSERT_TRUE(rig.ads.IsRewardedReady("End_Level_Winnings"));
    rig.ads.ShowRewarded("End_Level_Winnings");
    // Stops half a second short of the end. The further 1.0 s below lands half a second past it.
    rig.runner.RunSeconds(PlaceholderAdNetwork::AD_SECONDS - 0.5);
    EXPECT_FALSE(rig.Shown(PlaceholderAdNetwork::CLOSE_BUTTON)) << "no close during the countdown";
    EXPECT_TRUE(rig.Shown(PlaceholderAdNetwork::SKIP_BUTTON));
    EXPECT_TRUE(rig.heard.empty());
    rig.runner.RunSeconds(1.0);
    // The reward comes when the countdown ends, before the close button is tapped.
    EXPECT_EQ(rig.heard, std::vector<std::string>{"reward"});
    EXPECT_FALSE(rig.Shown(PlaceholderAdNetwork::SKIP_BUTTON));
    rig.Tap(PlaceholderAdNetwork::CLOSE_BUTTON);
    EXPECT_EQ(rig.heard, (std::vector<std::string>{"reward", "closed"}));
    EXPECT_FALSE(rig.ads.IsShowing());
    EXPECT_EQ(rig.world.FindObjectByName(PlaceholderAdNetwork::AD_OBJECT), nullptr);
}

TEST(PlaceholderAdNetworkTest, SkippingARewardedAdClosesItWithoutAReward)
{
    PlaceholderRig rig;
    rig.ads.ShowRewarded("Shop_Money");
    rig.runner.RunSeconds(1.0);
    rig.Tap(PlaceholderAdNetwork::SKIP_BUTTON);
    // Runs on for a whole advert length after the skip, so a countdown still going would show up
    // as a late reward.
    rig.runner.RunSeconds(PlaceholderAdNetwork::AD_SECONDS);
    EXPECT_EQ(rig.heard, std::vector<std::string>{"closed"});
}

TEST(PlaceholderAdNetworkTest, AnInterstitialClosesOnlyAfterItsCountdown)
{
    PlaceholderRig rig;
    rig.ads.ShowInterstitial("I_After60sec");
    rig.runner.Run(2);
    EXPECT_FALSE(rig.Shown(PlaceholderAdNetwork::CLOSE_BUTTON));
    // Unlike a rewarded advert, an interstitial offers no skip during its countdown.
    EXPECT_FALSE(rig.Shown(PlaceholderAdNetwork::SKIP_BUTTON));
    rig.runner.RunSeconds(PlaceholderAdNetwork::AD_SECONDS + 0.1);
    rig.Tap(PlaceholderAdNetwork::CLOSE_BUTTON);
    EXPECT_EQ(rig.heard, std::vector<std::string>{"closed"});
}
