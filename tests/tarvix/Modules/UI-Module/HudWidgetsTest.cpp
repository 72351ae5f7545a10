/*
 * Tests small HUD widgets one at a time: the coin counter, the level progress bar, the level
 * number text, the hand slider and the spawner whose copies shrink away. Apart from the level
 * number, which is a plain function call, each test builds its own TestHost, creates the widget in
 * the callback and then steps frames. The widgets share no state between tests. Several
 * expectations depend on exact frame counts or elapsed seconds, so changing a Run call changes
 * what is proved.
 */
#include "Modules/UI-Module/CoinsCount.h"
#include "Modules/UI-Module/HandSliderUI.h"
#include "Modules/UI-Module/LevelNumberGUI.h"
#include "Modules/UI-Module/LevelProgressBar.h"
#include "currency/RBBasedStylishInstantiator.h"
#include "currency/ScaleDownAndDestroy.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "support/TempDir.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;
using Currency = Bindings::Currency;
using tarvix_tests::TestHost;

TEST(HudCoinsCountTest, ShowsTheShortFormAndRewritesOnAnyCurrencyChange)
{
    tests::TempDir dir;
    engine::Text* text = nullptr;
    TestHost game(dir.Path(),
                  [&text](TestHost& h)
                  {
                      auto* count = h.AddWidget<CoinsCount>("Count", {0, 100}, {200, 50});
                      text = count->GetSceneObject().AddComponent<engine::Text>();
                      count->m_CoinText = engine::WeakOf(text);
                  });
    game.currency->SetCurrencyCount(Currency::Coin, 999);
    // One frame is run before the first reading. The later changes are read straight after the
    // call, so the counter has to rewrite its text within the currency change itself.
    game.runner.Run(1);
    EXPECT_EQ(text->text, "999");
    game.currency->IncrementCurrencyCountBy(Currency::Coin, 1);
    EXPECT_EQ(text->text, "1K");
    // Unlike the coin panel, this counter rewrites its text when another currency changes, so a
    // change in stars replaces the stale text with the coin balance.
    text->text = "stale";
    game.currency->IncrementCurrencyCountBy(Currency::Star, 1);
    EXPECT_EQ(text->text, "1K");
}

// The target is 150 of 200, a slider value of 75. At ten numerator units a frame the bar stands at
// 140, or 70, after 14 frames and arrives on the 15th.
TEST(HudLevelProgressBarTest, TheBarFillsTenPerFrameTowardsTheTarget)
{
    tests::TempDir dir;
    LevelProgressBar* bar = nullptr;
    engine::Slider* slider = nullptr;
    TestHost game(dir.Path(),
                  [&](TestHost& h)
                  {
                      bar = h.AddWidget<LevelProgressBar>("Progress", {0, 0}, {10, 10});
                      engine::SceneObject* widget = h.AddRect("Bar", {0, 0}, {300, 30});
                      slider = widget->AddComponent<engine::Slider>();
                      bar->progressBarObj = widget->Handle();
                  });
    game.runner.Run(1);
    bar->SetDenominator(200);
    bar->SetNumerator(150);
    game.runner.Run(14);
    EXPECT_LT(slider->Value(), 75.0f);
    game.runner.Run(1);
    EXPECT_FLOAT_EQ(slider->Value(), 75.0f);
    // The target drops to 100 of 200, so the bar must also move downwards. Five frames would do at
    // ten units each; running ten shows that it stops at 50 and does not overshoot.
    bar->IncrementNumeratorBy(-50);
    game.runner.Run(10);
    EXPECT_FLOAT_EQ(slider->Value(), 50.0f);
}

// Each # is replaced, not just the first, and a number of two digits goes in whole. A text without
// # comes back unchanged.
TEST(HudLevelNumberGUITest, EveryHashBecomesTheLevelNumber)
{
    EXPECT_EQ(LevelNumberGUI::Fill("LEVEL #", 7), "LEVEL 7");
    EXPECT_EQ(LevelNumberGUI::Fill("# of #", 12), "12 of 12");
    EXPECT_EQ(LevelNumberGUI::Fill("DONE", 3), "DONE");
}

TEST(HudHandSliderTest, TheHandFollowsTheFingerSidewaysWithinItsRange)
{
    tests::TempDir dir;
    HandSliderUI* slider = nullptr;
    engine::SceneObject* hand = nullptr;
    engine::SceneObject* tracker = nullptr;
    TestHost game(dir.Path(),
                  [&](TestHost& h)
                  {
                      slider = h.AddWidget<HandSliderUI>("Slider", {0, 0}, {10, 10});
                      tracker = h.AddRect("Tracker", {0, 0}, {540, 200});
                      hand = h.AddRect("Hand", {0, 0}, {60, 60}, tracker);
                      slider->m_TrackerParent = tracker->Handle();
                      slider->m_Hand = hand->Handle();
                  });
    game.runner.Run(1);
    // Hidden by hand, so that finding it active after the touch proves that the finger press shows
    // it.
    tracker->SetActive(false);
    game.input.PushFingerDown(0, 270, 800);
    game.runner.Run(1);
    EXPECT_TRUE(tracker->ActiveSelf());
    // The finger ends at 1470, which is 1200 to the right of where it went down, but the hand must
    // stop at 400.
    for (int step = 1; step <= 12; ++step)
    {
        game.input.PushFingerMove(0, 270 + 100.0f * step, 800);
        game.runner.Run(1);
    }
    EXPECT_FLOAT_EQ(hand->GetTransform().LocalPosition().x, 400.0f);
    // One jump of 1300 to the left, from 1470 to 170, must bring the hand to the opposite limit at
    // once, with no lag from the distance dragged past the right end.
    game.input.PushFingerMove(0, 170, 800);
    game.runner.Run(1);
    EXPECT_FLOAT_EQ(hand->GetTransform().LocalPosition().x, -400.0f);
    game.input.PushFingerUp(0);
    game.runner.Run(1);
    EXPECT_FALSE(tracker->ActiveSelf());
}

TEST(HudStylishSpawnTest, SpawnGapsGrowAndEachCopyShrinksAwayAfterItsDelay)
{
    tests::TempDir dir;
    RBBasedStylishInstantiator* spawner = nullptr;
    // Holds weak handles, so the list does not keep the copies alive and an empty handle at the
    // end means that the copy was destroyed. It is declared before the game because the template
    // writes to it.
    std::vector<std::pair<engine::Weak<engine::SceneObject>, double>> spawned;
    TestHost game(dir.Path(),
                  [&](TestHost& h)
                  {
                      engine::SceneObject* node = h.world.CreateObject("Spawner");
                      spawner = node->AddComponent<RBBasedStylishInstantiator>();
                      node->AddComponent<ScaleDownAndDestroy>();
                      spawner->ObjectCount = 4;
                      spawner->DelayBetweenSpawns = 0.2f;
                      // The template runs later, when the spawner instantiates, after this
                      // callback has returned. It therefore holds the world by pointer and does
                      // not refer to the callback's own locals.
                      engine::World* world = &h.world;
                      spawner->Template = [world, &spawned](engine::SceneObject*)
                      {
                          engine::SceneObject* copy = world->CreateObject("Copy");
                          copy->AddComponent<engine::Rigidbody>();
                          spawned.emplace_back(copy->Handle(), engine::Time::Now());
                          return copy;
                      };
                  });
    game.runner.Run(1);
    const double start = engine::Time::Now();
    spawner->Instantiate();
    game.runner.RunSeconds(1.0);
    ASSERT_EQ(spawned.size(), 4u);
    const double step = game.runner.FrameStep();
    // The first copy comes at once and the second one frame later. After that the gaps are 0.2 and
    // 0.4 s, growing by DelayBetweenSpawns each time. The tolerance of one frame is needed because
    // spawns can only fall on frame boundaries.
    EXPECT_NEAR(spawned[0].second - start, 0.0, 1e-9);
    EXPECT_NEAR(spawned[1].second - spawned[0].second, step, 1e-6);
    EXPECT_NEAR(spawned[2].second - spawned[1].second, 0.2, step + 1e-6);
    EXPECT_NEAR(spawned[3].second - spawned[2].second, 0.4, step + 1e-6);
    game.runner.RunSeconds(4.25); // 5.25 s in: copy 0 is shrinking, copy 3 not yet
    // Copy 3 appeared about 0.62 s after copy 0, so it is about 4.6 s old here while copy 0 is
    // 5.25 s old. The shrink delay must lie between the two, counted from each copy's own spawn.
    EXPECT_LT(spawned[0].first.Get()->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(spawned[3].first.Get()->GetTransform().LocalScale().x, 1.0f);
    game.runner.RunSeconds(1.5);
    for (const auto& [copy, at] : spawned)
        EXPECT_FALSE(copy) << "spawned at " << at;
}
