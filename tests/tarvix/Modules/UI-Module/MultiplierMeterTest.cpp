/*
 * Tests the success screen's multiplier meter: how an angle maps to a sector, how the needle
 * lights sectors, and how the level's coins are paid out. The first tests call the static
 * functions directly. The others use MeterFixture, which authors the whole screen inside a
 * TestHost and adds a scripted ad network whose fill decides whether an ad can be watched. A claim
 * stops the needle and plays an ad, and the reward is then credited once: multiplied if the ad was
 * watched, plain otherwise. Tests compare balances with one taken before the claim and count
 * credits in settled.
 */
#include "Modules/UI-Module/MultiplierMeter.h"
#include "Modules/SDK-Module/Managers/AdsManager.h"
#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "currency/CoinCollectEffect.h"
#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/haptics/HapticsRecorder.h"
#include "support/ParamName.h"
#include "support/TempDir.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

using namespace Tarvix::Tech;
using Currency = Bindings::Currency;
using tarvix_tests::TestHost;

namespace
{
// Each pair is a multiplier and the angle at which its sector ends. The sector texts stay empty
// here; Author fills them in where a test needs them.
std::vector<Zone> MeterZonesOf(std::initializer_list<std::pair<int, int>> table)
{
    std::vector<Zone> zones;
    for (const auto& [multiplier, angle] : table)
        zones.push_back({multiplier, {}, angle});
    return zones;
}

struct NeedleCase
{
    float a;
    int zone;
};

class MeterZoneTest : public ::testing::TestWithParam<NeedleCase>
{
};

// A sector includes its end angle: 45 still belongs to sector 0, and 45.5 is already in sector 1.
// An angle past the last bound, such as 250, falls into the last sector instead of giving no
// result.
TEST_P(MeterZoneTest, EachNeedleAngleLightsItsSector)
{
    const auto zones = MeterZonesOf({{2, 45}, {3, 90}, {5, 135}, {2, 180}});
    EXPECT_EQ(MultiplierMeter::ZoneFor(zones, GetParam().a), GetParam().zone) << "a = " << GetParam().a;
}

INSTANTIATE_TEST_SUITE_P(SectorBounds, MeterZoneTest,
                         ::testing::Values(NeedleCase{1, 0}, NeedleCase{45, 0}, NeedleCase{45.5f, 1},
                                           NeedleCase{90, 1}, NeedleCase{100, 2}, NeedleCase{135, 2},
                                           NeedleCase{136, 3}, NeedleCase{179, 3}, NeedleCase{250, 3}),
                         [](const ::testing::TestParamInfo<NeedleCase>& info)
                         { return tests::ParamName("Angle", info.param.a); });

// An angle and its mirror image give the same needle position. The sign is dropped, and anything
// beyond 180 is folded back: 181 becomes 360 - 181 = 179, and 359 becomes 1.
TEST(MeterNeedleAngleTest, TheSwingRunsFromOneToOneSeventyNineWhicheverWayTheAngleIsWritten)
{
    EXPECT_FLOAT_EQ(MultiplierMeter::NeedleAngle(-1.0f), 1.0f);
    EXPECT_FLOAT_EQ(MultiplierMeter::NeedleAngle(-179.0f), 179.0f);
    EXPECT_FLOAT_EQ(MultiplierMeter::NeedleAngle(181.0f), 179.0f);
    EXPECT_FLOAT_EQ(MultiplierMeter::NeedleAngle(359.0f), 1.0f);
}

// A success screen with the meter, its two buttons and the coin effect, on a host with ads.
class MeterFixture
{
public:
    static constexpr int BASE = 30;

    explicit MeterFixture(engine::AdFill fill) : game(dir.Path(), [this](TestHost& h) { Author(h); })
    {
        // Made here and not in the initialiser list, because it needs the world of a finished
        // game. Author runs while game is still being constructed, so it must not touch ads or
        // game and works through h instead.
        ads.emplace(game.world, fill);
        ads->m_Timings.failAfter = 0.2;
        game.runner.Run(2);
    }

    void Author(TestHost& h)
    {
        engine::SceneObject* hostObject = &h.host->GetSceneObject();
        for (const char* name : {"AdsManager", "HapticManager"})
        {
            engine::SceneObject* node = h.world.CreateObject(name, hostObject);
            h.host->m_ManagerTransforms.push_back(node->Handle());
            if (std::string(name) == "AdsManager")
                node->AddComponent<AdsManager>();
            else
                node->AddComponent<HapticManager>();
        }
        screen = h.AddRect("SuccessScreen", {0, 0}, {540, 960});
        engine::SceneObject* source = h.AddRect("CoinSource", {220, 400}, {100, 100}, screen);
        effect = source->AddComponent<CoinCollectEffect>();
        effect->m_SourceTarget = source->Handle();
        engine::World* world = &h.world;
        // Called later, for each coin the effect makes, so it captures the world pointer by value
        // and not the local variable.
        effect->m_CoinTemplate = [world](engine::SceneObject* parent)
        {
            engine::SceneObject* coin = world->CreateObject("Coin", parent);
            coin->AddComponent<engine::UIRect>()->Place({0.5f, 0.5f}, {0, 0}, {30, 30});
            // Keeps flying coins from catching taps meant for the buttons beneath them.
            coin->AddComponent<engine::Image>()->raycastTarget = false;
            return coin;
        };
        meter = screen->AddComponent<MultiplierMeter>();
        meter->transform_Pointer = h.AddRect("Needle", {270, 300}, {10, 120}, screen)->Handle();
        // The first and last sectors both pay double, so tests tell sectors apart by index and not
        // by multiplier.
        meter->zones = MeterZonesOf({{2, 45}, {3, 90}, {5, 135}, {2, 180}});
        for (int i = 0; i < 4; ++i)
            meter->zones[i].text = engine::WeakOf(
                h.AddRect("Zone" + std::to_string(i), {60.0f + 110 * i, 200}, {100, 40}, screen)
                    ->AddComponent<engine::Text>());
        meter->m_CoinValue = engine::WeakOf(
            h.AddRect("CoinValue", {200, 450}, {140, 40}, screen)->AddComponent<engine::Text>());
        meter->m_MultiplierButton = engine::WeakOf(h.AddButton("Claim", {120, 600}, {300, 90}, screen));
        meter->m_NoThanksButton = engine::WeakOf(h.AddButton("NoThanks", {170, 720}, {200, 70}, screen));
        meter->m_CoinCollectEffect = engine::WeakOf(effect);
        meter->coinsEarnedInLevel = BASE;
        // Counts credits, so a reward paid twice shows up even where a balance check might miss
        // it.
        meter->OnRewardCredited.Add([this] { ++settled; });
    }

    int Balance() const { return game.currency->GetCurrencyCount(Currency::Coin); }
    bool ClaimIsLive() const { return meter->m_MultiplierButton.Get()->IsInteractable(); }
    // Waits for the needle to reach a zone, then taps the claim button.
    int ClaimAtZone(int zone)
    {
        // Gives up after 600 frames. A miss is recorded as a failure, but the claim goes ahead, so
        // callers still get a multiplier.
        EXPECT_TRUE(game.runner.RunUntil([&] { return meter->ActiveZone() == zone; }, 600));
        game.TapButton("Claim");
        return meter->GetActiveMultipier(); // the sector lit where the needle stopped
    }

    // Declared before the game: its author fills them in.
    tests::TempDir dir;
    engine::HapticsRecorder haptics;
    engine::ScopedHaptics scoped{haptics};
    engine::SceneObject* screen = nullptr;
    MultiplierMeter* meter = nullptr;
    CoinCollectEffect* effect = nullptr;
    int settled = 0;
    TestHost game;
    std::optional<engine::ScriptedAdNetwork> ads;

    // The ad network was built on the game's world, so it has to go before the game does.
    ~MeterFixture() { ads.reset(); }
};

enum class AdPlay
{
    Watched,
    ClosedEarly,
    NoFill,
    Fails,
    NoThanks,
};

// One way the ad can go, and whether the multiplier should count. The name is used as the gtest
// name, so it must be unique and have no spaces.
struct CreditCase
{
    const char* name;
    AdPlay play;
    bool multiplied;
};

class MeterCreditTest : public ::testing::TestWithParam<CreditCase>
{
};

TEST_P(MeterCreditTest, TheRewardIsCreditedExactlyOnceWhateverTheAdDoes)
{
    const CreditCase& c = GetParam();
    // Just two of the plays need a special fill. Watched, ClosedEarly and NoThanks all have an ad
    // ready and differ in what happens to it.
    const engine::AdFill fill = c.play == AdPlay::NoFill  ? engine::AdFill::NoFill
                                : c.play == AdPlay::Fails ? engine::AdFill::Fail
                                                          : engine::AdFill::Fill;
    MeterFixture f(fill);
    // Scripted before the claim, because it applies to the next ad shown: that ad ends without
    // earning the reward.
    if (c.play == AdPlay::ClosedEarly)
        f.ads->ScriptNext({false});
    const int before = f.Balance();
    int multiplier = 1;
    if (c.play == AdPlay::NoThanks)
        ASSERT_TRUE(f.game.TapButton("NoThanks"));
    else if (c.play == AdPlay::NoFill)
    {
        // Nothing to watch: the claim button is dead, and a call anyway pays the base reward.
        EXPECT_FALSE(f.ClaimIsLive());
        f.meter->CollectMultiplier();
    }
    else
    {
        EXPECT_TRUE(f.ClaimIsLive());
        multiplier = f.ClaimAtZone(2);
        EXPECT_TRUE(f.meter->IsStopped());
        // Passes if the button cannot be tapped or if tapping it pays nothing. What must not
        // happen is a base payment while the ad is still open, since the ad's own result is paid
        // later.
        EXPECT_FALSE(f.game.TapButton("NoThanks") && f.Balance() != before) << "paid during the ad";
    }
    f.game.runner.RunSeconds(5.0);
    // With the needle stopped in sector 2, a watched ad pays 30 * 5 = 150. The other four outcomes
    // pay the base 30, even when a multiplier was lit at the claim.
    const int expected = MeterFixture::BASE * (c.multiplied ? multiplier : 1);
    EXPECT_EQ(f.Balance() - before, expected);
    EXPECT_EQ(f.meter->CreditedCoins(), expected);
    EXPECT_EQ(f.meter->CreditedMultiplier(), c.multiplied ? multiplier : 1);
    EXPECT_EQ(f.meter->WasUserRewarded(), c.multiplied);
    EXPECT_EQ(f.settled, 1);
    const auto presets = f.haptics.Presets();
    EXPECT_NE(std::find(presets.begin(), presets.end(), engine::HapticPreset::HeavyImpact), presets.end())
        << "no coin burst";

    // More taps and more time change nothing.
    f.game.TapButton("Claim");
    // The buttons and the direct calls are both repeated, since a direct call gets past a disabled
    // button. The meter itself must refuse a second payment.
    f.game.TapButton("NoThanks");
    f.meter->CollectMultiplier();
    f.meter->NoThanks();
    f.game.runner.RunSeconds(5.0);
    EXPECT_EQ(f.Balance() - before, expected);
    EXPECT_EQ(f.settled, 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, MeterCreditTest,
                         ::testing::Values(CreditCase{"Watched", AdPlay::Watched, true},
                                           CreditCase{"ClosedEarly", AdPlay::ClosedEarly, false},
                                           CreditCase{"NoFill", AdPlay::NoFill, false},
                                           CreditCase{"Fails", AdPlay::Fails, false},
                                           CreditCase{"NoThanks", AdPlay::NoThanks, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeterFlightTest, HidingTheScreenWhileCoinsFlyLosesNothingAndTheNextShowingStartsANewRound)
{
    MeterFixture f(engine::AdFill::Fill);
    const int before = f.Balance();
    const int multiplier = f.ClaimAtZone(1);
    // Waits until coins are in the air, so the screen is hidden in the middle of the flight. The
    // balance must already hold the full reward, 30 * 3 = 90 for sector 1, which makes the coins
    // mere decoration.
    ASSERT_TRUE(f.game.runner.RunUntil([&] { return f.effect->CoinsInFlight() > 0; }, 600));
    const int paid = f.Balance() - before;
    EXPECT_EQ(paid, MeterFixture::BASE * multiplier) << "credited before the coins fly";

    f.screen->SetActive(false); // the screen goes with the scene switch
    f.game.runner.RunSeconds(3.0);
    EXPECT_EQ(f.Balance() - before, paid);

    // Showing the screen again must clear the credited and stopped states. The NoThanks that
    // follows pays another 30 on top of the first reward, 120 in all if that one was 90.
    f.screen->SetActive(true);
    f.game.runner.Run(2);
    EXPECT_FALSE(f.meter->IsRewardCredited());
    EXPECT_FALSE(f.meter->IsStopped());
    ASSERT_TRUE(f.game.TapButton("NoThanks"));
    f.game.runner.RunSeconds(1.0);
    EXPECT_EQ(f.Balance() - before, paid + MeterFixture::BASE);
}

// Watches 240 frames, or 4 s at 60 frames a second, in which the needle must visit all four
// sectors. In each frame the coin value has to match the lit sector: 60, 90, 150 or 60.
TEST(MeterSwingTest, TheNeedleSwingsBothWaysAndTheCoinValueFollowsTheLitSector)
{
    MeterFixture f(engine::AdFill::Fill);
    std::set<int> seen;
    for (int frame = 0; frame < 60 * 4; ++frame)
    {
        f.game.runner.Run(1);
        const int zone = f.meter->ActiveZone();
        seen.insert(zone);
        EXPECT_EQ(f.meter->m_CoinValue.Get()->text,
                  std::to_string(MeterFixture::BASE * f.meter->zones[zone].multiplier));
        // The lit sector's text is the one that is strongly green with little red. Checking every
        // text against the index also proves that the others are unlit, and it separates sectors 0
        // and 3, whose coin values are equal.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f.meter->zones[i].text.Get()->color.g > 0.9f &&
                          f.meter->zones[i].text.Get()->color.r < 0.5f,
                      i == zone);
    }
    EXPECT_EQ(seen.size(), 4u);
}
} // namespace
