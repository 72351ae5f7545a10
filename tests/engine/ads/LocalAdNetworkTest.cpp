/*
 * Drives the scripted ad network inside a headless world and checks which listener callbacks
 * arrive, in what order and after how much running time. The rig's listener turns each callback
 * into a string in one shared list, so a test asks for an ad, runs frames and compares the list.
 * Callbacks come out of running frames, so a request with no run after it leaves the list empty.
 */
#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The world comes first because the network and the runner are both built from it, and members are
// initialised in declaration order. The listener captures this, so a rig must stay where it was
// built.
struct NetworkRig
{
    explicit NetworkRig(engine::AdFill fill) : ads(world, fill)
    {
        engine::AdNetworkListener l;
        l.onInterstitialClosed = [this] { heard.push_back("interstitial closed"); };
        l.onInterstitialShowFailed = [this] { heard.push_back("interstitial failed"); };
        l.onRewardedGranted = [this] { heard.push_back("reward"); };
        l.onRewardedClosed = [this] { heard.push_back("rewarded closed"); };
        l.onRewardedShowFailed = [this] { heard.push_back("rewarded failed"); };
        ads.SetListener(l);
    }
    engine::World world;
    engine::ScriptedAdNetwork ads;
    engine::HeadlessRunner runner{world};
    std::vector<std::string> heard;
};
} // namespace

TEST(LocalAdNetworkTest, AForcedOutcomeAnswersTheNextRequestOnly)
{
    NetworkRig rig(engine::AdFill::Fill);
    rig.ads.ForceNextOutcome(engine::AdFill::NoFill);
    // Asking for readiness does not use up the forced outcome: the show on the next line still
    // fails.
    EXPECT_FALSE(rig.ads.IsRewardedReady("Shop_Money"));
    rig.ads.ShowRewarded("Shop_Money");
    rig.runner.Run(2);
    EXPECT_EQ(rig.heard, std::vector<std::string>{"rewarded failed"});
    EXPECT_TRUE(rig.ads.IsRewardedReady("Shop_Money")) << "back to the fill";
    rig.ads.ShowRewarded("Shop_Money");
    rig.runner.RunSeconds(4.0);
    EXPECT_EQ(rig.heard, (std::vector<std::string>{"rewarded failed", "reward", "rewarded closed"}));
}

TEST(LocalAdNetworkTest, NotificationsComeInLaterFramesAtTheirRealTimeAndOneAdAtATime)
{
    NetworkRig rig(engine::AdFill::Fill);
    // Running totals against these timings: nothing at 0.45 s, the refused request fails by 0.55
    // s, the reward is in by 1.05 s and the close by 2.05 s.
    rig.ads.m_Timings = {0.5, 1.0, 2.0};
    rig.ads.ShowRewarded("End_Level_Winnings");
    EXPECT_TRUE(rig.heard.empty()) << "never inside the request";
    EXPECT_FALSE(rig.ads.IsInterstitialReady()) << "busy while an ad is on screen";
    rig.ads.ShowInterstitial("I_After60sec");
    rig.runner.RunSeconds(0.45);
    EXPECT_TRUE(rig.heard.empty());
    rig.runner.RunSeconds(0.1);
    EXPECT_EQ(rig.heard, std::vector<std::string>{"interstitial failed"}) << "the second request fails alone";
    rig.runner.RunSeconds(0.5);
    EXPECT_EQ(rig.heard.back(), "reward");
    EXPECT_TRUE(rig.ads.IsShowing());
    rig.runner.RunSeconds(1.0);
    EXPECT_EQ(rig.heard.back(), "rewarded closed");
    EXPECT_FALSE(rig.ads.IsShowing());
    // The refused interstitial counts as a request too, hence two.
    EXPECT_EQ(rig.ads.Requests().size(), 2u);
}
