/*
 * Follows a coin burst from the pick to its arrival at the coin icon, and checks the haptics
 * played on the way. PickCoins starts a wait, after which the coin template is called for each
 * coin; the fixture's template keeps a handle to every coin it makes, and a recorder collects the
 * haptic calls. The tests then advance the runner and compare both records with the time passed,
 * so the recorder and the handle list must exist before the host does.
 */
#include "currency/CoinCollectEffect.h"
#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "engine/core/Time.h"
#include "engine/haptics/HapticsRecorder.h"
#include "engine/ui/UITree.h"
#include "support/TempDir.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Tarvix::Tech;
using engine::HapticPreset;
using tarvix_tests::TestHost;

namespace
{
class CoinCollectEffectTest : public ::testing::Test
{
protected:
    tests::TempDir dir;
    engine::HapticsRecorder haptics;
    engine::ScopedHaptics scoped{haptics};
    CoinCollectEffect* effect = nullptr;
    // Weak handles, because coins disappear when they arrive: an empty Get() is how the tests see
    // that a coin has gone.
    std::vector<engine::Weak<engine::SceneObject>> made;
    TestHost game{dir.Path(), [this](TestHost& h)
                  {
                      engine::SceneObject* node =
                          h.world.CreateObject("HapticManager", &h.host->GetSceneObject());
                      h.host->m_ManagerTransforms.push_back(node->Handle());
                      node->AddComponent<HapticManager>();
                      engine::SceneObject* source = h.AddRect("Source", {170, 500}, {200, 200});
                      effect = source->AddComponent<CoinCollectEffect>();
                      effect->m_SourceTarget = source->Handle();
                      // The template is called long after this callback has returned, so it
                      // captures the world pointer by value and not the parameter `h`.
                      engine::World* world = &h.world;
                      effect->m_CoinTemplate = [this, world](engine::SceneObject* parent)
                      {
                          engine::SceneObject* coin = world->CreateObject("Coin", parent);
                          coin->AddComponent<engine::UIRect>()->Place({0.5f, 0.5f}, {0, 0}, {30, 30});
                          coin->AddComponent<engine::Image>();
                          made.push_back(coin->Handle());
                          return coin;
                      };
                  }};

    void SetUp() override { game.runner.Run(2); }
    int Count(HapticPreset preset) const
    {
        const auto presets = haptics.Presets();
        return static_cast<int>(std::count(presets.begin(), presets.end(), preset));
    }
    glm::vec2 IconCentre() const
    {
        return engine::ResolveFrame(*game.world.FindObjectByName("CoinIcon")).Center();
    }
};
} // namespace

TEST_F(CoinCollectEffectTest, NoCoinsStillThudsAndMakesNoSprite)
{
    effect->PickCoins(0);
    game.runner.RunSeconds(1.0);
    EXPECT_EQ(Count(HapticPreset::HeavyImpact), 1);
    EXPECT_TRUE(made.empty());
}

TEST_F(CoinCollectEffectTest, FortyCoinsBurstFlyIntoTheCoinIconAndTickAtMostEveryQuarterSecond)
{
    const int balance = game.currency->GetCurrencyCount(Bindings::Currency::Coin);
    effect->PickCoins(40);
    game.runner.RunSeconds(0.2);
    EXPECT_TRUE(made.empty()) << "the burst waits a quarter second";
    game.runner.RunSeconds(0.1);
    ASSERT_EQ(made.size(), 40u);
    EXPECT_EQ(effect->CoinsInFlight(), 40);

    // Watch each coin until it goes: its last place is on the icon.
    std::vector<glm::vec2> last(40);
    std::vector<double> ticks;
    // Starts behind the calls already recorded, so `ticks` holds only light impacts from the
    // flight.
    std::size_t seenCalls = haptics.Calls().size();
    // The cap of 240 frames makes a coin that never arrives fail the next check instead of looping
    // for ever.
    for (int frame = 0; frame < 60 * 4 && effect->CoinsInFlight() > 0; ++frame)
    {
        // Positions are read before the frame runs, because a coin that arrives during it can no
        // longer be asked. The last place is thus up to one frame of flight short of the icon,
        // which the 12-unit tolerance below allows for.
        for (std::size_t i = 0; i < made.size(); ++i)
            if (engine::SceneObject* coin = made[i].Get())
                last[i] = engine::ResolveFrame(*coin).Center();
        game.runner.Run(1);
        for (; seenCalls < haptics.Calls().size(); ++seenCalls)
            if (haptics.Calls()[seenCalls].preset == HapticPreset::LightImpact)
                ticks.push_back(engine::Time::Now());
    }
    EXPECT_EQ(effect->CoinsInFlight(), 0);
    for (const glm::vec2& p : last)
        EXPECT_LT(glm::length(p - IconCentre()), 12.0f) << "a coin ended at " << p.x << "," << p.y;
    ASSERT_FALSE(ticks.empty());
    for (std::size_t i = 1; i < ticks.size(); ++i)
        EXPECT_GE(ticks[i] - ticks[i - 1], 0.25 - 1e-6);
    EXPECT_LT(ticks.size(), 40u) << "arrivals close together share a tick";
    EXPECT_EQ(game.currency->GetCurrencyCount(Bindings::Currency::Coin), balance) << "an effect never pays";
}

TEST_F(CoinCollectEffectTest, ABurstOnAScreenHiddenBeforeItStartsNeverShows)
{
    effect->PickCoins(10);
    // Three frames are well under the quarter-second wait, so the screen is hidden while the burst
    // is still pending.
    game.runner.Run(3);
    effect->GetSceneObject().SetActive(false);
    game.runner.RunSeconds(1.0);
    EXPECT_TRUE(made.empty());
}
