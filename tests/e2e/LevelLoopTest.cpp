// The level loop played end to end, headless, by the slash bot pressing the real buttons and
// drawing with a scripted finger.
#include "support/PlaySupport.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/UIManager.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "game/GameSession.h"
#include "game/sim/LevelPlay.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Tarvix::Tech;

namespace
{
// Pauses the game at the moment a level is decided, as a pause menu would.
struct PauseOnOutcome
{
    bool enabled = false;
    void Heard(const std::any&)
    {
        if (enabled)
            engine::Time::SetTimeScale(0.0f);
    }
};
} // namespace

TEST(LevelLoopTest, ThreeWinsAndALossThroughTheRealScreens)
{
    tests::TempDir dir;
    game::SimOptions options;
    std::vector<game::LevelResult> results;
    e2e::ScreenLog screens;
    {
        game::GameSession session(dir.Path());
        engine::HeadlessRunner runner(session.World(), options.frameStep);
        runner.SetBeforeFrame([&](long) { screens.Sample(); });
        session.Start(0);
        runner.RunUntil([] { return TarvixSDK::HasInstance(); }, 10);
        PauseOnOutcome pause;
        TarvixSDK::Instance()->GetManager<EventManager>()->StartListening(
            Bindings::Events::OnPlayerWon, TarvixEvent::Of(&pause, &PauseOnOutcome::Heard));
        game::LevelPlay play(session, runner, options);
        for (int i = 0; i < 4; ++i)
        {
            if (i == 3)
                play.GetBot().SetGoal(game::BotGoal::Lose);
            pause.enabled = i == 1; // the second level's end screen must come while time stands still
            const engine::Result<game::LevelResult> result = play.PlayNext();
            ASSERT_TRUE(result) << result.Error();
            results.push_back(*result);
            engine::Time::SetTimeScale(1.0f);
            if (i < 3)
                play.Continue(*result);
        }
        screens.Sample();
        EXPECT_EQ(TarvixSDK::Instance()->Controller()->CurrentLevelNumber(), 4);
        session.Close();
    }

    ASSERT_EQ(results.size(), 4u);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(results[i].level, i + 1);
        EXPECT_EQ(results[i].won, i < 3);
        if (i < 3)
        {
            EXPECT_EQ(results[i].killed, results[i].enemies) << "level " << i + 1;
        }
        // One second of real time between the outcome and the end screen, to the frame.
        EXPECT_NEAR(results[i].endScreenRealTime - results[i].outcomeRealTime, 1.0, options.frameStep + 1e-9)
            << "level " << i + 1;
    }
    EXPECT_GT(results[2].coins, results[0].coins); // the success screen grants coins
    EXPECT_EQ(results[3].coins, results[2].coins); // a lost level earns nothing

    using S = UIManager::ScreenType;
    const std::vector<S> expected = {S::StartScreen, S::GameScreen, S::GameOverSuccessScreen,
                                     S::StartScreen, S::GameScreen, S::GameOverSuccessScreen,
                                     S::StartScreen, S::GameScreen, S::GameOverSuccessScreen,
                                     S::StartScreen, S::GameScreen, S::GameOverFailScreen};
    EXPECT_EQ(screens.Seen(), expected);

    // The stored record and the analytics log survive the run: three wins moved the level on,
    // the loss kept it.
    EXPECT_EQ(e2e::ReadSave(dir.Path())[e2e::LEVEL_RECORD_KEY]["CurrentLevelNumber"], 4);
    const std::vector<e2e::Row> rows = e2e::ReadEventLog(dir.Path() / "events.db");
    EXPECT_TRUE(e2e::HasRow(rows, "progression_start", "Level-1"));
    EXPECT_TRUE(e2e::HasRow(rows, "progression_complete", "Level-2"));
    EXPECT_TRUE(e2e::HasRow(rows, "progression_start", "Level-4"));
    EXPECT_TRUE(e2e::HasRow(rows, "progression_fail", "Level-4"));
    const std::vector<nlohmann::json> achieved = e2e::LevelsAchieved(rows);
    ASSERT_EQ(achieved.size(), 4u);
    EXPECT_EQ(achieved[0], nlohmann::json({{"Level", "Level-2"}, {"Success", 1}}));
    EXPECT_EQ(achieved[3], nlohmann::json({{"Level", "Level-4"}, {"Success", 0}}));
}
