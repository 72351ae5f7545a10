/*
 * Runs CanvasManager in a headless world and checks which canvas is shown, what it paints and when
 * a switch is refused. CanvasScene registers Build as scene 0 and requests it in its constructor,
 * but the frames run in Start, so a test calls Start before it uses the manager. Tests then act
 * through SwitchCanvas, SwitchCanvasAfter, TestCanvasChange or finger taps, and read the outcome
 * with Shown, ActiveCanvases and TextOf. Much of it turns on the game-over latch: once an end
 * canvas has been requested, later switch requests are refused, while TestCanvasChange and a
 * delayed switch accepted earlier still go through.
 */
#include "Modules/UI-Module/CanvasManager.h"
#include "Modules/UI-Module/SimpleUI.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UIRect.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Tarvix::Tech;

namespace
{
// A scene of four whole canvases, built by the scene builder the way the game authors it: the
// start canvas carries "Start", both end canvases carry "Next".
struct CanvasScene
{
    // The world has to stay the first member: members are initialised in declaration order, and
    // the runner, the input system and the fingers are all built from it.
    engine::World world;
    engine::HeadlessRunner runner{world, 1.0 / 60.0};
    engine::InputSystem& input = engine::Input::Install(world);
    engine::ScriptedFingers fingers{world};
    // Build calls this hook last, so it sees the complete canvas list and may edit it. Setting it
    // after a Build has run changes nothing until the scene is built again.
    std::function<void(CanvasManager&)> adjust; // authoring changes before the scene wakes
    // Tells a reloaded scene from the first one: 1 after the first load, 2 after a reload.
    int builds = 0;

    CanvasScene()
    {
        // The scene callback captures this, so a CanvasScene must stay where it was constructed;
        // in a copy, the callback would still build into the original.
        world.AddSceneToBuild("Level", [this](engine::Scene&) { Build(); });
        world.LoadScene(0);
    }
    void Start() { runner.Run(2); } // the load, then the manager's Start

    engine::Button* AddButton(engine::SceneObject* parent, const std::string& name)
    {
        engine::SceneObject* object = world.CreateObject(name, parent);
        object->AddComponent<engine::UIRect>()->Place(glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(200, 100));
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }
    engine::Text* AddText(engine::SceneObject* parent, const std::string& name)
    {
        engine::SceneObject* object = world.CreateObject(name, parent);
        object->AddComponent<engine::UIRect>()->Place(glm::vec2(0.5f, 0.2f), glm::vec2(0.0f),
                                                      glm::vec2(400, 60));
        return object->AddComponent<engine::Text>();
    }

    // Runs on each load of the scene, so a reload gets a new manager whose lists are filled from
    // scratch. The loop order fixes the list indices: start 0, game 1, success 2, fail 3. The
    // missing-canvas test erases by index and depends on that order.
    void Build()
    {
        ++builds;
        auto* manager = world.CreateObject("CanvasManager")->AddComponent<CanvasManager>();
        for (CanvasType type : {CanvasType::StartScreen, CanvasType::GameScene,
                                CanvasType::GameOverSuccessScreen, CanvasType::GameOverFailScreen})
        {
            engine::SceneObject* object = world.CreateObject(std::string(NameOf(type)));
            object->AddComponent<engine::Canvas>();
            auto* entity = object->AddComponent<CanvasEntity>();
            entity->m_CanvasType = type;
            // Each canvas starts hidden, so when a test counts one active canvas, it was the
            // manager that switched it on.
            object->SetActive(false);
            manager->m_CanvasEntities.push_back(engine::WeakOf(entity));
            if (type == CanvasType::StartScreen)
                manager->m_StartButtons.push_back(engine::WeakOf(AddButton(object, "Start")));
            if (IsGameOverCanvas(type))
                manager->m_NextButtons.push_back(engine::WeakOf(AddButton(object, "Next")));
            if (type == CanvasType::GameOverFailScreen)
                entity->m_CustomText = engine::WeakOf(AddText(object, "FailMessage"));
            if (type == CanvasType::GameOverSuccessScreen)
            {
                entity->m_CoinValueText = engine::WeakOf(AddText(object, "CoinValue"));
                engine::SceneObject* effect = world.CreateObject("CoinEffect", object);
                // Hidden at first, because tests use FindObjectByName as the visibility check: it
                // gives null for this object while it is inactive and finds it once the reward has
                // been shown.
                effect->SetActive(false);
                entity->m_CoinEffect = effect->Handle();
                auto* appreciation =
                    AddText(object, "Appreciation")->GetSceneObject().AddComponent<SimpleUI>();
                appreciation->GetSceneObject().SetActive(false);
                entity->m_Appreciation = engine::WeakOf<IUIObject>(appreciation);
            }
        }
        if (adjust)
            adjust(*manager);
    }

    CanvasManager* Manager() const { return CanvasManager::Instance(); }
    // Records a failure when there is no current canvas or when it is inactive, but goes on and
    // returns a value instead of dereferencing null. The StartScreen returned for null is a mere
    // filler; the test has already failed by then.
    CanvasType Shown() const
    {
        CanvasEntity* current = Manager()->CurrentCanvasEntity();
        EXPECT_NE(current, nullptr);
        EXPECT_TRUE(current && current->GetSceneObject().ActiveSelf());
        return current ? current->CanvasType() : CanvasType::StartScreen;
    }
    // Looks only at canvases in the manager's list, so one that adjust has dropped is not counted.
    // An entry whose entity is gone counts as inactive.
    int ActiveCanvases() const
    {
        int active = 0;
        for (const auto& entity : Manager()->m_CanvasEntities)
            active += entity && entity->GetSceneObject().ActiveSelf() ? 1 : 0;
        return active;
    }
    std::string TextOf(const std::string& name) const
    {
        for (engine::Text* t : world.FindObjectsOfType<engine::Text>(true))
            if (t->GetSceneObject().Name() == name)
                return t->text;
        return "<none>";
    }
    // Finds the button's centre on screen, scripts a finger tap there and runs two frames for it
    // to be handled. True means that the tap was sent, not that the button did anything; false
    // means that no such button was found and no frame was run.
    bool Tap(const std::string& button)
    {
        const std::optional<glm::vec2> centre = engine::FindButtonCenter(world, button);
        if (!centre)
            return false;
        fingers.Tap(engine::ScriptTime::Next(), *centre);
        runner.Run(2);
        return true;
    }
};

enum class Step
{
    ShowSuccess, // SwitchCanvas(GameOverSuccessScreen, "", 7)
    ShowFail,    // SwitchCanvas(GameOverFailScreen, "Try again", 0)
    ShowStart,   // SwitchCanvas(StartScreen, "", 0)
    ShowGame,    // SwitchCanvas(GameScene, "", 0)
    TapStart,    // the start canvas's real button
    TestGame,    // TestCanvasChange(GameScene)
};

// One row of the latch table. The name also becomes the test's name in gtest, so it must be unique
// and hold no spaces or punctuation.
struct LatchCase
{
    const char* name;
    std::vector<Step> steps;
    CanvasType expectedShown;
    // Kept apart from expectedShown because the two can disagree: after ShowFail and TestGame the
    // game canvas is shown while the latch is still set.
    bool expectedGameOver;
};

class CanvasManagerLatchTest : public ::testing::TestWithParam<LatchCase>
{
};
} // namespace

TEST(CanvasManagerTest, StartShowsTheStartCanvasAlone)
{
    CanvasScene scene;
    scene.Start();
    EXPECT_EQ(scene.Shown(), CanvasType::StartScreen);
    EXPECT_EQ(scene.ActiveCanvases(), 1);
    EXPECT_FALSE(scene.Manager()->IsGameOver());
}

// Plays the steps in order without running frames between the direct calls, so a switch has to
// take effect within the call itself. Only the state after the last step is checked.
TEST_P(CanvasManagerLatchTest, GameOverLatchIgnoresLaterSwitchesAndTheStartButton)
{
    CanvasScene scene;
    scene.Start();
    for (Step step : GetParam().steps)
        switch (step)
        {
        case Step::ShowSuccess:
            scene.Manager()->SwitchCanvas(CanvasType::GameOverSuccessScreen, "", 7);
            break;
        case Step::ShowFail:
            scene.Manager()->SwitchCanvas(CanvasType::GameOverFailScreen, "Try again", 0);
            break;
        case Step::ShowStart:
            scene.Manager()->SwitchCanvas(CanvasType::StartScreen, "", 0);
            break;
        case Step::ShowGame:
            scene.Manager()->SwitchCanvas(CanvasType::GameScene, "", 0);
            break;
        case Step::TapStart:
            // The result of Tap is dropped on purpose: after ShowFail the start canvas is hidden
            // and its button may not be found. Either way the shown canvas must not change.
            scene.Tap("Start");
            break;
        case Step::TestGame:
            scene.Manager()->TestCanvasChange(CanvasType::GameScene);
            break;
        }
    EXPECT_EQ(scene.Shown(), GetParam().expectedShown);
    EXPECT_EQ(scene.ActiveCanvases(), 1);
    EXPECT_EQ(scene.Manager()->IsGameOver(), GetParam().expectedGameOver);
}

// The first two rows show that switches work freely, even back to the start, while no end canvas
// has been requested. In the next three, the first step sets the latch and the second is refused:
// ShowSuccess then ShowFail stays on the success canvas. The last row shows that TestCanvasChange
// passes the latch without clearing it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, CanvasManagerLatchTest,
    ::testing::Values(
        LatchCase{"TapStartShowsTheGame", {Step::TapStart}, CanvasType::GameScene, false},
        LatchCase{"GameThenStartAgain", {Step::ShowGame, Step::ShowStart}, CanvasType::StartScreen, false},
        LatchCase{"FailThenStartIsIgnored",
                  {Step::ShowFail, Step::ShowStart},
                  CanvasType::GameOverFailScreen,
                  true},
        LatchCase{"SuccessThenFailIsIgnored",
                  {Step::ShowSuccess, Step::ShowFail},
                  CanvasType::GameOverSuccessScreen,
                  true},
        LatchCase{"FailThenStartButtonIsIgnored",
                  {Step::ShowFail, Step::TapStart},
                  CanvasType::GameOverFailScreen,
                  true},
        LatchCase{
            "TestChangeIgnoresTheLatch", {Step::ShowFail, Step::TestGame}, CanvasType::GameScene, true}),
    [](const ::testing::TestParamInfo<LatchCase>& info) { return std::string(info.param.name); });

TEST(CanvasManagerTest, CanvasesPaintThemselvesForTheirKind)
{
    CanvasScene scene;
    scene.Start();
    scene.Manager()->SwitchCanvas(CanvasType::GameOverFailScreen, "Try again", 0);
    EXPECT_EQ(scene.TextOf("FailMessage"), "Try again");
    // SwitchCanvas would be refused here because the fail canvas has set the latch, so the test
    // goes through TestCanvasChange. That call takes no coin count, and the canvas paints "0".
    scene.Manager()->TestCanvasChange(CanvasType::GameOverSuccessScreen);
    EXPECT_EQ(scene.TextOf("CoinValue"), "0");

    CanvasScene quiet;
    quiet.adjust = [](CanvasManager& m)
    {
        // With the three flags off, the same two switches must leave the texts empty and the
        // effect hidden, although "Try again" is still passed in.
        for (auto& entity : m.m_CanvasEntities)
        {
            entity->m_ShowCustomMessage = false;
            entity->m_ShowCoinEffect = false;
            entity->m_ShowAppreciation = false;
        }
    };
    // Requests the scene again now that adjust is set, so the canvases under test are built with
    // the flags off.
    quiet.world.LoadScene(0);
    quiet.Start();
    quiet.Manager()->SwitchCanvas(CanvasType::GameOverFailScreen, "Try again", 0);
    EXPECT_EQ(quiet.TextOf("FailMessage"), "");
    quiet.Manager()->TestCanvasChange(CanvasType::GameOverSuccessScreen);
    EXPECT_EQ(quiet.TextOf("CoinValue"), "");
    EXPECT_EQ(quiet.world.FindObjectByName("CoinEffect"), nullptr);
}

TEST(CanvasManagerTest, SwitchingToTheShownCanvasDoesNotRepaintIt)
{
    CanvasScene scene;
    scene.Start();
    // TestCanvasChange carries no message, so the first call leaves FailMessage empty. The
    // repeated call and the SwitchCanvas with "second" both name the canvas already shown, and the
    // text must stay "".
    scene.Manager()->TestCanvasChange(CanvasType::GameOverFailScreen);
    scene.Manager()->TestCanvasChange(CanvasType::GameOverFailScreen);
    scene.Manager()->SwitchCanvas(CanvasType::GameOverFailScreen, "second", 0); // same canvas: no paint
    EXPECT_EQ(scene.TextOf("FailMessage"), "");
}

// The latch is set at once; the switch waits for two seconds of game time (four real seconds at
// half speed); the start button does nothing meanwhile.
TEST(CanvasManagerTest, DelayedSuccessLatchesAtOnceAndShowsTheRewardAfterGameTime)
{
    CanvasScene scene;
    scene.Start();
    engine::Time::SetTimeScale(0.5f);
    scene.Manager()->SwitchCanvasAfter(CanvasType::GameOverSuccessScreen, 2.0f, "", 50);
    EXPECT_TRUE(scene.Manager()->IsGameOver());
    ASSERT_TRUE(scene.Tap("Start"));
    // Tap has already run two frames, so this ends about 3.03 real seconds after the request,
    // which is 1.52 s of game time at half speed. The 1.1 s below brings it to about 4.13 real
    // seconds, or 2.07 s of game time, just past the delay of 2.
    scene.runner.RunSeconds(3.0);
    EXPECT_EQ(scene.Shown(), CanvasType::StartScreen);
    scene.runner.RunSeconds(1.1);
    EXPECT_EQ(scene.Shown(), CanvasType::GameOverSuccessScreen);
    EXPECT_EQ(scene.ActiveCanvases(), 1);
    EXPECT_EQ(scene.TextOf("CoinValue"), "50");
    EXPECT_NE(scene.world.FindObjectByName("CoinEffect"), nullptr);
    EXPECT_NE(scene.world.FindObjectByName("Appreciation"), nullptr);
    scene.Manager()->SwitchCanvasAfter(CanvasType::GameScene, 0.0f, "", 0); // latched: refused
    scene.runner.Run(2);
    EXPECT_EQ(scene.Shown(), CanvasType::GameOverSuccessScreen);
}

// The latch is tested when a switch is requested, not when its delay runs out. The game switch is
// accepted first, the fail switch then sets the latch at once, and after 1.1 s the pending switch
// still replaces the fail canvas. The latch itself stays set.
TEST(CanvasManagerTest, ADelayedSwitchAcceptedBeforeTheLatchStillHappens)
{
    CanvasScene scene;
    scene.Start();
    scene.Manager()->SwitchCanvasAfter(CanvasType::GameScene, 1.0f, "", 0);
    scene.Manager()->SwitchCanvas(CanvasType::GameOverFailScreen, "Out", 0);
    scene.runner.RunSeconds(1.1);
    EXPECT_EQ(scene.Shown(), CanvasType::GameScene);
    EXPECT_TRUE(scene.Manager()->IsGameOver());
}

TEST(CanvasManagerTest, TheNextButtonReloadsTheSceneWithAFreshManager)
{
    CanvasScene scene;
    scene.Start();
    scene.Manager()->SwitchCanvas(CanvasType::GameOverFailScreen, "Out", 0);
    ASSERT_TRUE(scene.Tap("Next"));
    // Together with the two frames in Tap, this gives the reload and the new manager's Start time
    // to happen. Manager() looks the instance up on each call, so the checks below read the new
    // one; a pointer kept from before the tap would be stale.
    scene.runner.Run(1);
    EXPECT_EQ(scene.builds, 2);
    EXPECT_FALSE(scene.Manager()->IsGameOver());
    EXPECT_EQ(scene.Shown(), CanvasType::StartScreen);
}

TEST(CanvasManagerTest, AMissingOrDuplicateCanvasIsReportedAndChangesNothing)
{
    CanvasScene scene;
    scene.adjust = [](CanvasManager& m)
    {
        // Drop the game canvas; list a second start canvas.
        m.m_CanvasEntities.erase(m.m_CanvasEntities.begin() + 1);
        // The type is left at its default, which this test needs to be StartScreen for the entity
        // to count as a duplicate.
        auto* extra = m.GetWorld().CreateObject("SecondStart")->AddComponent<CanvasEntity>();
        m.m_CanvasEntities.push_back(engine::WeakOf(extra));
    };
    // Capture begins before the frames that start the manager, since the duplicate is reported
    // there and not by a later switch.
    engine::LogCapture log;
    scene.world.LoadScene(0);
    scene.Start();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "SecondStart"), 1);
    // Of two canvases of one type the one listed first is used, here the object that Build named
    // StartScreen.
    EXPECT_EQ(scene.Manager()->CurrentCanvasEntity()->GetSceneObject().Name(), "StartScreen");
    scene.Manager()->SwitchCanvas(CanvasType::GameScene, "", 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GameScene"), 1);
    EXPECT_EQ(scene.Shown(), CanvasType::StartScreen);
}
