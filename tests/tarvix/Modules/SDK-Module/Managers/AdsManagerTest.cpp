/*
 * Exercises when interstitials may appear and which callbacks a caller gets back from an ad
 * request. Most of the tests go through AdsRig, which ties a scripted network, a movable wall
 * clock and an initialised manager to one world; running frames with Settle delivers the network's
 * pending events. The pacing rests on one timestamp in whole seconds, which Init and the rewarded
 * and closed events move. The last test swaps in a network driven by hand, so that events can
 * arrive repeatedly.
 */
#include "Modules/SDK-Module/Managers/AdsManager.h"
#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/core/Headless.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Tarvix::Tech;

namespace
{
constexpr double ADS_EPOCH = 1'800'000'000.0; // a wall-clock instant in 2027

// An ads manager with a scripted network, on a wall clock that follows the world's real time
// plus an offset the test can move (forwards or back).
struct AdsRig
{
    // The network is created before Init so that the manager finds it there. An empty fill creates
    // no network at all, which is a different case from a network that answers NoFill.
    explicit AdsRig(std::optional<engine::AdFill> fill = engine::AdFill::Fill)
    {
        if (fill)
            ads = std::make_unique<engine::ScriptedAdNetwork>(world, *fill);
        manager = world.CreateObject("AdsManager")->AddComponent<AdsManager>();
        manager->Init();
    }
    double WallNow() { return ADS_EPOCH + offset + world.GetTime().unscaledTime; }
    // Runs frames until the network has nothing left to deliver.
    void Settle()
    {
        // The frame limit of 1800 stops a network that never finishes from hanging the test;
        // without a network the condition holds straight away.
        runner.RunUntil([&] { return !ads || ads->PendingCount() == 0; }, 60 * 30);
    }
    std::int64_t WholeNow() { return static_cast<std::int64_t>(WallNow()); }

    engine::World world;
    double offset = 0.0;
    // The clock's function reads both offset and world through WallNow, so it is declared after
    // them: members are built in this order and destroyed in reverse.
    engine::ScopedWallClock clock{[this] { return WallNow(); }};
    std::unique_ptr<engine::ScriptedAdNetwork> ads; // goes before the world
    engine::HeadlessRunner runner{world};
    AdsManager* manager = nullptr;
};

struct CallLog
{
    std::vector<std::string> calls;
    AdsManager::Callback Add(std::string name)
    {
        // The callback holds a pointer to this log and its own copy of the name, so the log must
        // stay in place for as long as the callback may run.
        return [this, name] { calls.push_back(name); };
    }
};
} // namespace

TEST(AdsManagerTest, InterstitialsArePacedByWallClockSeconds)
{
    struct Case
    {
        const char* what;
        double at;                        // wall-clock seconds after Init when the ad is asked for
        std::optional<double> rewardedAt; // a rewarded ad is watched (reward and close) at this time
        int interval;                     // registered through the A/B values
        bool shown;
    };
    // With a rewarded ad started at 50, the close comes at 53.5 and is stamped as 53. At 100 only
    // 47 seconds have passed, so the interstitial is refused; at 114 it is 61, past the interval
    // of 60. A clock set back gives a negative elapsed time, which also counts as too early.
    const Case cases[] = {
        {"the first call, right after Init", 0.0, {}, 60, false},
        {"inside the interval", 59.0, {}, 60, false},
        {"at the boundary", 60.0, {}, 60, true},
        {"long after", 3600.0, {}, 60, true},
        {"a rewarded ad postpones the next interstitial", 100.0, 50.0, 60, false},
        {"by one full interval from its close", 114.0, 50.0, 60, true},
        {"a clock set back", -10.0, {}, 60, false},
        {"a clock set back far", -86400.0, {}, 60, false},
        {"a shorter A/B interval", 30.0, {}, 30, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        AdsRig rig;
        // This comes after the rig has already run Init, and the 30-second case shows that the
        // registered interval still takes effect.
        rig.manager->RegisterInterstitialABValue(ABTestManager::_6Treatments::T2, c.interval, 5);
        if (c.rewardedAt)
        {
            rig.offset = *c.rewardedAt;
            rig.manager->ShowRewardedAdIfAvailable([] {}, [] {}, "End_Level_Winnings");
            rig.Settle(); // reward after 3 s, close after 3.5 s of real time
        }
        // Subtracting the time the world has already run puts WallNow at exactly ADS_EPOCH + c.at,
        // whether or not a rewarded ad has used up some seconds.
        rig.offset = c.at - rig.world.GetTime().unscaledTime;
        CallLog log;
        rig.manager->ShowInterstitialAdIfAvailable(log.Add("close"));
        // The rewarded ad, when there is one, has already made a request. A shown interstitial
        // therefore brings the total to 2 instead of 1, and a refused one leaves it one lower.
        const std::size_t requests = c.rewardedAt ? 2 : 1;
        if (!c.shown)
        {
            EXPECT_EQ(log.calls, std::vector<std::string>{"close"}) << "runs at once";
            EXPECT_EQ(rig.ads->Requests().size(), requests - 1);
            continue;
        }
        EXPECT_TRUE(log.calls.empty()) << "waits for the ad";
        ASSERT_EQ(rig.ads->Requests().size(), requests);
        // The placement does not depend on the interval: the 30-second case asks for the same one.
        EXPECT_EQ(rig.ads->Requests().back().placement, AdsManager::INTERSTITIAL_PLACEMENT_AFTER_60);
        rig.Settle();
        EXPECT_EQ(log.calls, std::vector<std::string>{"close"});
        EXPECT_EQ(rig.manager->LastInterstitialSecondsTimestamp(), rig.WholeNow())
            << "closing resets the clock";
    }
}

TEST(AdsManagerTest, ANeverResetClockAllowsAnInterstitial)
{
    engine::World world;
    auto* manager = world.CreateObject("AdsManager")->AddComponent<AdsManager>();
    // Init is not called here, so the timestamp still has its starting value of -1, which stands
    // for no reset yet and does not block the ad.
    EXPECT_EQ(manager->LastInterstitialSecondsTimestamp(), -1);
    EXPECT_TRUE(manager->CanShowInterstitial());
}

TEST(AdsManagerTest, EveryRewardedOutcomeEndsInTheCloseCallbackWithTheRewardFirst)
{
    struct Case
    {
        const char* what;
        std::optional<engine::AdFill> fill; // none: no network at all
        bool watchedToEnd;
        bool ready;
        std::vector<std::string> calls;
        bool atOnce; // the close callback runs inside the request
    };
    const Case cases[] = {
        {"watched to the end", engine::AdFill::Fill, true, true, {"reward", "close"}, false},
        {"closed early", engine::AdFill::Fill, false, true, {"close"}, false},
        {"failed to show", engine::AdFill::Fail, true, true, {"close"}, false},
        {"no fill", engine::AdFill::NoFill, true, false, {"close"}, true},
        {"no network", std::nullopt, true, false, {"close"}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        AdsRig rig(c.fill);
        if (rig.ads)
            rig.ads->ScriptNext({c.watchedToEnd});
        EXPECT_EQ(rig.manager->IsRewardedAdReady("End_Level_Winnings"), c.ready);
        CallLog log;
        rig.manager->ShowRewardedAdIfAvailable(log.Add("reward"), log.Add("close"), "End_Level_Winnings");
        // When an ad is ready, nothing may be called before frames run, even if the show later
        // fails. When none is ready, the close callback has already run by now.
        EXPECT_EQ(log.calls.empty(), !c.atOnce);
        rig.Settle();
        // A few extra frames give a late or repeated callback the chance to show up in the log.
        rig.runner.Run(5);
        EXPECT_EQ(log.calls, c.calls);
        EXPECT_FALSE(rig.manager->IsAdShowing());
    }
}

TEST(AdsManagerTest, ARewardedAdResetsThePacingClockAtItsRewardAndAtItsClose)
{
    AdsRig rig;
    rig.offset = 1000.0;
    std::vector<std::int64_t> stamps;
    rig.manager->ShowRewardedAdIfAvailable(
        [&] { stamps.push_back(rig.manager->LastInterstitialSecondsTimestamp()); },
        [&] { stamps.push_back(rig.manager->LastInterstitialSecondsTimestamp()); }, "Shop_Money");
    rig.Settle();
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_EQ(stamps[0], static_cast<std::int64_t>(ADS_EPOCH + 1000.0 + 3.0)) << "at the reward";
    // The cast drops the fraction, so 1,800,001,003.5 is expected as 1,800,001,003.
    EXPECT_EQ(stamps[1], static_cast<std::int64_t>(ADS_EPOCH + 1000.0 + 3.5)) << "at the close";
}

namespace
{
// A network the test drives by hand, to send what a misbehaving network might.
class HandNetwork : public engine::IAdNetwork
{
public:
    // Keeping the listener lets the test call the manager's handlers directly, in whatever order
    // and as often as it likes.
    void SetListener(engine::AdNetworkListener l) override { listener = std::move(l); }
    void Initialize() override {}
    bool IsInitialized() const override { return true; }
    bool IsInterstitialReady() const override { return true; }
    bool IsRewardedReady(const std::string&) const override { return true; }
    void ShowInterstitial(const std::string&) override { ++shows; }
    void ShowRewarded(const std::string&) override { ++shows; }
    void ShowBanner(const std::string&) override {}
    void DestroyBanner() override {}
    bool HasBanner() const override { return false; }

    engine::AdNetworkListener listener;
    int shows = 0;
};
} // namespace

TEST(AdsManagerTest, TheAdOnScreenKeepsItsCallbacksAndRepeatedNotificationsCallNothingTwice)
{
    HandNetwork network;
    engine::IAdNetwork::SetCurrent(&network);
    engine::World world;
    auto* manager = world.CreateObject("AdsManager")->AddComponent<AdsManager>();
    manager->Init();
    CallLog log;
    manager->ShowRewardedAdIfAvailable(log.Add("reward"), log.Add("close"), "Shop_Skin");
    // A second caller while the ad is up: it goes on at once, the first ad's callbacks stay.
    manager->ShowRewardedAdIfAvailable(log.Add("reward 2"), log.Add("close 2"), "Shop_Money");
    manager->ShowInterstitialAdIfAvailable(log.Add("close 3"));
    EXPECT_EQ(network.shows, 1);
    // The two refused requests have already logged "close 2" and "close 3", and "reward 2" is
    // never called. Of the five notifications here, only the first grant and the first close reach
    // the caller; the failure after the close must not run the close callback again.
    network.listener.onRewardedGranted();
    network.listener.onRewardedGranted();
    network.listener.onRewardedClosed();
    network.listener.onRewardedClosed();
    network.listener.onRewardedShowFailed();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"close 2", "close 3", "reward", "close"}));
    // The network lives on this test's stack, so it must not stay current after the test returns.
    engine::IAdNetwork::SetCurrent(nullptr);
}
