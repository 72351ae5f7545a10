/*
 * The slash game's loop is driven through a test host: a test taps Play or triggers an outcome
 * event, then checks what the controller was told and which screen is active. The level manager
 * reports an outcome at once and brings up the end screen one real second later. The UI is
 * authored once and outlives scene loads, while each load builds a new level and points the
 * fixture's controller and levelManager at it.
 */
#include "support/TestHost.h"

#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/UI-Module/GameStartPanelUI.h"
#include "Modules/UI-Module/SimpleUI.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "flow/IGameController.h"
#include "flow/LevelManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Tarvix::Tech;
using Screen = Bindings::GameCanvasScreenTypes;
using Events = Bindings::Events;
using tarvix_tests::TestHost;

namespace
{
// A controller that only records the outcomes it is told.
struct RecordingController : engine::Component, IGameController
{
    // Success flag and currency of each call, in the order they arrived, so repeated reports stay
    // visible.
    std::vector<std::pair<bool, int>> completed;

    int CurrentLevelNumber() const override { return 1; }
    void SetCurrentLevelNumber(int) override {}
    int CurrencyCollectedInLevel() const override { return 0; }
    void SetCurrencyCollectedInLevel(int) override {}
    void CompleteLevel(bool success, int currencyCollected) override
    {
        completed.emplace_back(success, currencyCollected);
    }
    Tarvix::Tech::GameConfig* GameConfig() override { return nullptr; }
};

// An event listener is bound as an object plus a member function, so counting needs a small type;
// the payload is ignored.
struct EventCounter
{
    int count = 0;
    void Heard(const std::any&) { ++count; }
};

// The slash game's loop: a start panel whose "Play" button both shows the game screen and taps
// the level manager's start, end screens for both outcomes, and a gameplay scene whose per-scene
// host holds the level manager.
class LevelManagerTest : public ::testing::Test
{
protected:
    // Declared before the game and so destroyed after it, which keeps the directory in place while
    // the game shuts down.
    tests::TempDir dir;
    std::map<Screen, engine::SceneObject*> screenObjects;
    engine::Button* play = nullptr;
    RecordingController* controller = nullptr;
    LevelManager* levelManager = nullptr;
    // Read each time the level is built, so a change takes effect only at the next scene load.
    bool publishController = true;
    int levelBuilds = 0;
    std::unique_ptr<TestHost> game;

    void SetUp() override
    {
        // The game pointer is not set until the constructor returns, so Author works through the
        // host it is handed. BuildLevel may use the pointer because the scene is loaded
        // afterwards.
        game = std::make_unique<TestHost>(dir.Path(), [this](TestHost& h) { Author(h); });
        game->world.LoadScene(0);
        game->runner.Run(1);
        game->ui->ShowCanvasScreen(Screen::StartScreen);
    }

    void Author(TestHost& h)
    {
        auto* panel = h.AddWidget<GameStartPanelUI>("StartPanel", {0, 0}, {540, 960});
        panel->m_ApplicableCanvasScreens = {Screen::StartScreen};
        // A child of the start panel, so it is shown and hidden together with it.
        play = h.AddButton("Play", {170, 430}, {200, 100}, &panel->GetSceneObject());
        h.ui->m_UIObjects.push_back(engine::WeakOf<IUIObject>(panel));
        screenObjects[Screen::StartScreen] = &panel->GetSceneObject();
        // Each widget belongs to exactly one screen, so the set of active widgets tells which
        // screen is showing.
        for (Screen s : {Screen::GameScreen, Screen::GameOverSuccessScreen, Screen::GameOverFailScreen})
        {
            auto* w = h.AddWidget<SimpleUI>(std::string(NameOf(s)), {0, 0}, {540, 100});
            w->m_ApplicableCanvasScreens = {s};
            h.ui->m_UIObjects.push_back(engine::WeakOf<IUIObject>(w));
            screenObjects[s] = &w->GetSceneObject();
        }
        h.world.AddSceneToBuild("Level", [this](engine::Scene&) { BuildLevel(); });
    }

    void BuildLevel()
    {
        ++levelBuilds;
        engine::World& world = game->world;
        engine::SceneObject* hostObject = world.CreateObject("GameManager");
        auto* sceneHost = hostObject->AddComponent<GameManager>();
        engine::SceneObject* managerObject = world.CreateObject("LevelManager", hostObject);
        levelManager = managerObject->AddComponent<LevelManager>();
        // The button belongs to the lasting UI and not to this scene, so every new level manager
        // has to be wired to it again.
        levelManager->m_TapToStartButton = engine::WeakOf(play);
        sceneHost->m_ManagerTransforms.push_back(managerObject->Handle());
        controller = world.CreateObject("Controller")->AddComponent<RecordingController>();
        if (publishController)
            TarvixSDK::Instance()->SetController(controller);
    }

    // Lists the active screens in enum order. Comparing the result with a single screen also
    // proves that the others are hidden.
    std::vector<Screen> Shown() const
    {
        std::vector<Screen> shown;
        for (const auto& [screen, object] : screenObjects)
            if (object->ActiveSelf())
                shown.push_back(screen);
        return shown;
    }
};

struct OutcomeCase
{
    const char* name;
    std::vector<Events> outcomes;
    float timeScale; // at the moment of the outcome: the slash game pauses time then
    // Left empty when the events must not lead to any report.
    std::vector<std::pair<bool, int>> expectedReports;
    Screen expectedScreen;
};

class LevelOutcomeTest : public LevelManagerTest, public ::testing::WithParamInterface<OutcomeCase>
{
};
} // namespace

TEST_F(LevelManagerTest, ThePlayButtonStartsTheGameAndShowsTheGameScreen)
{
    EventCounter started;
    // Listening starts before the tap, because the start event is raised by it.
    game->events->StartListening(Events::OnGameStart, TarvixEvent::Of(&started, &EventCounter::Heard));
    ASSERT_TRUE(game->TapButton("Play"));
    // The start panel and the level manager are both bound to the button, yet the game must start
    // only once.
    EXPECT_EQ(started.count, 1);
    EXPECT_EQ(Shown(), std::vector<Screen>{Screen::GameScreen});
}

TEST_P(LevelOutcomeTest, EachOutcomeIsReportedOnceAndItsScreenFollowsAfterOneRealSecond)
{
    const OutcomeCase& c = GetParam();
    ASSERT_TRUE(game->TapButton("Play"));
    // Set after the tap, so the game starts at normal speed and only the outcome and the wait run
    // at the scaled time.
    engine::Time::SetTimeScale(c.timeScale);
    for (Events outcome : c.outcomes)
        game->events->TriggerEvent(outcome);
    // No frame has run since the events, so the report has to be made inside the trigger itself.
    EXPECT_EQ(controller->completed, c.expectedReports);
    // The two waits bracket the delay: after 0.9 s the game screen must still be up, and after 1.1
    // s the end screen must have replaced it.
    game->runner.RunSeconds(0.9);
    EXPECT_EQ(Shown(), std::vector<Screen>{Screen::GameScreen});
    game->runner.RunSeconds(0.2);
    EXPECT_EQ(Shown(), std::vector<Screen>{c.expectedScreen});
    EXPECT_EQ(controller->completed, c.expectedReports); // nothing more later
}

// The scaled cases show that the delay uses real time: at scale 0 a scaled second would never
// pass, and at 0.2 it would take five real ones. The last case shows that the game ending without
// an outcome neither reports nor changes the screen.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LevelOutcomeTest,
    ::testing::Values(
        OutcomeCase{"Won", {Events::OnPlayerWon}, 1.0f, {{true, 0}}, Screen::GameOverSuccessScreen},
        OutcomeCase{"Died", {Events::OnPlayerDead}, 1.0f, {{false, 0}}, Screen::GameOverFailScreen},
        OutcomeCase{
            "WonWhilePaused", {Events::OnPlayerWon}, 0.0f, {{true, 0}}, Screen::GameOverSuccessScreen},
        OutcomeCase{
            "DiedInSlowMotion", {Events::OnPlayerDead}, 0.2f, {{false, 0}}, Screen::GameOverFailScreen},
        // Each death is a failed attempt of its own.
        OutcomeCase{"DiedTwice",
                    {Events::OnPlayerDead, Events::OnPlayerDead},
                    1.0f,
                    {{false, 0}, {false, 0}},
                    Screen::GameOverFailScreen},
        OutcomeCase{"NoOutcome", {Events::OnGameEnd}, 1.0f, {}, Screen::GameScreen}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

TEST_F(LevelManagerTest, ListensOnlyWhileEnabledAndNeverTwice)
{
    levelManager->SetEnabled(false);
    game->events->TriggerEvent(Events::OnPlayerWon);
    EXPECT_TRUE(controller->completed.empty());
    EXPECT_EQ(play->OnClick.Count(), 1u); // only the start panel is bound now

    // Enabled twice with a break between; a listener left over from the first time would make the
    // win count twice.
    levelManager->SetEnabled(true);
    levelManager->SetEnabled(false);
    levelManager->SetEnabled(true);
    game->events->TriggerEvent(Events::OnPlayerWon);
    EXPECT_EQ(controller->completed.size(), 1u);
    // One binding from the start panel and one from the level manager.
    EXPECT_EQ(play->OnClick.Count(), 2u);
}

TEST_F(LevelManagerTest, AReloadedLevelReportsToItsOwnControllerOnly)
{
    game->world.LoadScene(0);
    game->runner.Run(1);
    // One build from SetUp and one from the reload, so controller now points at the second
    // level's.
    ASSERT_EQ(levelBuilds, 2);
    game->events->TriggerEvent(Events::OnPlayerDead);
    EXPECT_EQ(controller->completed.size(), 1u); // the old level manager no longer listens
    EXPECT_EQ(play->OnClick.Count(), 2u);        // the old level's binding left with it
}

TEST_F(LevelManagerTest, WithoutAControllerTheOutcomeIsReportedAsLostButTheScreenStillComes)
{
    // Must come before the load, since the level builder reads it.
    publishController = false;
    game->world.LoadScene(0); // the old controller goes with the old scene
    game->runner.Run(1);
    // Shown directly, without tapping Play, to give the end screen something to replace.
    game->ui->ShowCanvasScreen(Screen::GameScreen);
    engine::LogCapture log;
    game->events->TriggerEvent(Events::OnPlayerWon);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no game controller"), 1);
    game->runner.RunSeconds(1.1);
    EXPECT_EQ(Shown(), std::vector<Screen>{Screen::GameOverSuccessScreen});
}
