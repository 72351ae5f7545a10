/*
 * Checks which widgets are active and which canvas screen is current after the UI manager switches
 * screens. Widgets are authored in the callback given to TestHost, each with the screens it
 * belongs to, so the manager already knows them once the host is built; switches are then
 * requested directly, after a delay, by a level event or by a tapped button. Immediate and delayed
 * switches run from case tables. Delayed ones take effect only as the runner advances time, so
 * those tests step the runner between checks.
 */
#include "support/TestHost.h"

#include "Modules/UI-Module/GameStartPanelUI.h"
#include "Modules/UI-Module/SimpleUI.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Tarvix::Tech;
using Screen = Bindings::GameCanvasScreenTypes;
using tarvix_tests::TestHost;

namespace
{
// A widget that counts its enable handlers, as the HUD widgets refresh themselves there.
struct CountingWidget : IUIObject
{
    int enables = 0;
    void OnEnable() override { ++enables; }
};

// Widgets by name: A on the start screen, B in game, C in game and on success, D on success, E on
// none. Nobody lists the fail screen.
struct ScreensScene
{
    // Members are initialised in declaration order, and building `game` calls Author, which writes
    // into `widgets`. Both `dir` and `widgets` therefore have to stay above `game`. On destruction
    // the order reverses, so the host is gone before its directory.
    tests::TempDir dir;
    std::map<std::string, CountingWidget*> widgets;
    TestHost game{dir.Path(), [this](TestHost& h) { Author(h); }};

    void Author(TestHost& h)
    {
        // C names the game screen twice with another screen in between, so dropping only
        // neighbouring duplicates would not be enough to list it once.
        const std::vector<std::pair<std::string, std::vector<Screen>>> layout{
            {"A", {Screen::StartScreen}},
            {"B", {Screen::GameScreen}},
            {"C", {Screen::GameScreen, Screen::GameOverSuccessScreen, Screen::GameScreen}},
            {"D", {Screen::GameOverSuccessScreen}},
            {"E", {}},
        };
        for (const auto& [name, screens] : layout)
        {
            CountingWidget* w = h.AddWidget<CountingWidget>(name, {0, 0}, {10, 10});
            w->m_ApplicableCanvasScreens = screens;
            // The manager gets a weak handle while `widgets` keeps a raw pointer, so only the
            // manager can tell by itself that a widget has been destroyed.
            h.ui->m_UIObjects.push_back(engine::WeakOf<IUIObject>(w));
            widgets[name] = w;
        }
    }

    // Joins the names of the active widgets in key order, because std::map iterates sorted: B and
    // C active gives "BC" whatever order they were shown in. It dereferences each stored pointer,
    // so a test that destroys a widget must erase its entry before calling this.
    std::string ActiveWidgets() const
    {
        std::string active;
        for (const auto& [name, w] : widgets)
            if (w->GetSceneObject().ActiveSelf())
                active += name;
        return active;
    }
};

// One row is a sequence of screens shown in order, an optional hide of the last of them, and the
// state expected at the end. `shown` must not be empty when `hideLastAfterwards` is set, since the
// test then calls back() on it.
struct SwitchCase
{
    const char* name;
    std::vector<Screen> shown;
    bool hideLastAfterwards;
    std::string expectedActive;
    Screen expectedCurrent;
    int expectedEnablesOfC;
};

class UIManagerSwitchTest : public ::testing::TestWithParam<SwitchCase>
{
};
} // namespace

TEST(UIManagerTest, AfterInitEveryUIObjectIsInactiveAndEachScreenListsItsObjectsOnce)
{
    ScreensScene scene;
    EXPECT_EQ(scene.ActiveWidgets(), "");
    for (const auto& [name, w] : scene.widgets)
        EXPECT_EQ(w->enables, 0) << name; // deactivated before it ever woke
    // The start screen is also the value reported before any switch, although nothing is shown
    // yet. The current screen alone therefore doesn't prove that a start screen is visible; the
    // active widgets have to be checked as well.
    EXPECT_EQ(scene.game.ui->CurrentScreenType(), Screen::StartScreen);
    EXPECT_EQ(scene.game.ui->ObjectsOfScreen(Screen::GameScreen).size(), 2u); // C listed twice, held once
    EXPECT_TRUE(scene.game.ui->ObjectsOfScreen(Screen::GameOverFailScreen).empty());
}

// The three checks complement each other. For GameThenSuccess, the first switch activates B and C,
// so C counts 1; the second takes B away, adds D and enables C again, so C counts 2. The active
// names alone could not show that C was refreshed.
TEST_P(UIManagerSwitchTest, ShowsExactlyTheObjectsOfTheNewScreen)
{
    const SwitchCase& c = GetParam();
    ScreensScene scene;
    for (Screen s : c.shown)
        scene.game.ui->ShowCanvasScreen(s);
    if (c.hideLastAfterwards)
        scene.game.ui->HideCanvasScreen(c.shown.back());
    EXPECT_EQ(scene.ActiveWidgets(), c.expectedActive);
    EXPECT_EQ(scene.game.ui->CurrentScreenType(), c.expectedCurrent);
    EXPECT_EQ(scene.widgets["C"]->enables, c.expectedEnablesOfC);
}

// The last two rows show that the current screen and the visible widgets can differ. Asking first
// for the fail screen leaves the initial StartScreen value with no widget active, and hiding the
// success screen clears C and D but still reports that screen as current.
INSTANTIATE_TEST_SUITE_P(
    Switches, UIManagerSwitchTest,
    ::testing::Values(
        SwitchCase{"StartScreen", {Screen::StartScreen}, false, "A", Screen::StartScreen, 0},
        SwitchCase{
            "StartThenGame", {Screen::StartScreen, Screen::GameScreen}, false, "BC", Screen::GameScreen, 1},
        // C is on both screens: still shown, but its enable handler ran again.
        SwitchCase{"GameThenSuccess",
                   {Screen::GameScreen, Screen::GameOverSuccessScreen},
                   false,
                   "CD",
                   Screen::GameOverSuccessScreen,
                   2},
        SwitchCase{"GameAgain", {Screen::GameScreen, Screen::GameScreen}, false, "BC", Screen::GameScreen, 2},
        // Nobody lists the fail screen: the game screen stays shown and current.
        SwitchCase{"FailWithoutObjects",
                   {Screen::GameScreen, Screen::GameOverFailScreen},
                   false,
                   "BC",
                   Screen::GameScreen,
                   1},
        SwitchCase{"FailBeforeAnyScreen", {Screen::GameOverFailScreen}, false, "", Screen::StartScreen, 0},
        SwitchCase{"HideKeepsTheCurrentScreen",
                   {Screen::GameOverSuccessScreen},
                   true,
                   "",
                   Screen::GameOverSuccessScreen,
                   1}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST(UIManagerTest, ADestroyedUIObjectIsSkippedOnLaterSwitches)
{
    ScreensScene scene;
    scene.game.ui->ShowCanvasScreen(Screen::GameScreen);
    scene.game.world.Destroy(&scene.widgets["B"]->GetSceneObject());
    // ActiveWidgets would otherwise follow the pointer to the destroyed widget.
    scene.widgets.erase("B");
    scene.game.runner.Run(1);
    // Leaves the screen that listed B and then returns to it, so the dead entry is covered both
    // when the game screen is taken down and when it is shown again.
    scene.game.ui->ShowCanvasScreen(Screen::GameOverSuccessScreen);
    scene.game.ui->ShowCanvasScreen(Screen::GameScreen);
    EXPECT_EQ(scene.ActiveWidgets(), "C");
}

struct DelayCase
{
    const char* name;
    float timeScale;
};

class UIManagerDelayTest : public ::testing::TestWithParam<DelayCase>
{
};

// Slow motion and pause do not stretch the wait: the end screens come one second after the outcome.
TEST_P(UIManagerDelayTest, ShowCanvasScreenAfterWaitsInRealTime)
{
    ScreensScene scene;
    scene.game.ui->ShowCanvasScreen(Screen::GameScreen);
    // Set after the game screen is shown and before the delay is requested, so the whole wait runs
    // under the scale of the case.
    engine::Time::SetTimeScale(GetParam().timeScale);
    scene.game.ui->ShowCanvasScreenAfter(1.0f, Screen::GameOverSuccessScreen);
    // The two runs bracket the one-second delay: 0.95 s is just short of it and 1.05 s just past
    // it. A wait in scaled time would still be pending at the second check, since it would need 10
    // s at scale 0.1 and would never end at scale 0.
    scene.game.runner.RunSeconds(0.95);
    EXPECT_EQ(scene.game.ui->CurrentScreenType(), Screen::GameScreen);
    scene.game.runner.RunSeconds(0.1);
    EXPECT_EQ(scene.game.ui->CurrentScreenType(), Screen::GameOverSuccessScreen);
    EXPECT_EQ(scene.ActiveWidgets(), "CD");
}

INSTANTIATE_TEST_SUITE_P(TimeScales, UIManagerDelayTest,
                         ::testing::Values(DelayCase{"Normal", 1.0f}, DelayCase{"SlowMotion", 0.1f},
                                           DelayCase{"Paused", 0.0f}),
                         [](const ::testing::TestParamInfo<DelayCase>& info)
                         { return std::string(info.param.name); });

TEST(UIManagerTest, PendingDelayedSwitchesAreIndependent)
{
    ScreensScene scene;
    // The longer wait is requested first. At 1.5 s only the second request is due, so requests are
    // not served in calling order; at 2.5 s the first has fired too, so the later request did not
    // replace it.
    scene.game.ui->ShowCanvasScreenAfter(2.0f, Screen::GameOverSuccessScreen);
    scene.game.ui->ShowCanvasScreenAfter(1.0f, Screen::GameScreen);
    scene.game.runner.RunSeconds(1.5);
    EXPECT_EQ(scene.game.ui->CurrentScreenType(), Screen::GameScreen);
    scene.game.runner.RunSeconds(1.0);
    EXPECT_EQ(scene.game.ui->CurrentScreenType(), Screen::GameOverSuccessScreen);
}

TEST(UIManagerTest, LevelLoadedShowsTheScreenMappedToTheActiveSceneWhileEnabled)
{
    tests::TempDir dir;
    // These pointers are read again after scene loads, so the test relies on the canvas objects
    // outliving a load.
    std::vector<engine::SceneObject*> shown; // start widget, game widget
    TestHost game(dir.Path(),
                  [&shown](TestHost& h)
                  {
                      for (Screen screen : {Screen::StartScreen, Screen::GameScreen})
                      {
                          auto* w = h.AddWidget<SimpleUI>(std::string(NameOf(screen)), {0, 0}, {10, 10});
                          w->m_ApplicableCanvasScreens = {screen};
                          h.ui->m_UIObjects.push_back(engine::WeakOf<IUIObject>(w));
                          shown.push_back(&w->GetSceneObject());
                      }
                      // A later entry for the same scene wins.
                      h.ui->m_SceneToCanvasTypeConfig = {{1, Screen::StartScreen}, {1, Screen::GameScreen}};
                      // The order of these calls sets the build indices: Menu is 0, which the
                      // mapping leaves out, and Level is 1, the key of both entries above.
                      h.world.AddSceneToBuild("Menu", [](engine::Scene&) {});
                      h.world.AddSceneToBuild("Level", [](engine::Scene&) {});
                  });
    // The screen is looked up by the active scene, so the load comes first and gets a frame before
    // the event is raised. The payload 7 is neither scene index, so a handler that took it for one
    // would find no mapping.
    auto loadAndAnnounce = [&](int index)
    {
        game.world.LoadScene(index);
        game.runner.Run(1);
        game.events->TriggerEvent(Bindings::Events::OnLevelLoaded, std::any(7)); // data is ignored
    };
    loadAndAnnounce(0); // no mapping: nothing shown
    EXPECT_FALSE(shown[0]->ActiveSelf());
    EXPECT_FALSE(shown[1]->ActiveSelf());
    loadAndAnnounce(1);
    EXPECT_EQ(game.ui->CurrentScreenType(), Screen::GameScreen);
    EXPECT_TRUE(shown[1]->ActiveSelf());

    // Moves away from the game screen first. Otherwise the last event would aim at the screen
    // already current, and a manager that was still listening would go unnoticed.
    game.ui->ShowCanvasScreen(Screen::StartScreen);
    game.ui->SetEnabled(false);
    loadAndAnnounce(1); // no longer listening
    EXPECT_EQ(game.ui->CurrentScreenType(), Screen::StartScreen);
}

TEST(UIManagerTest, LoadConfigurationsListsEveryUIObjectUnderTheCanvasParentInHierarchyOrder)
{
    tests::TempDir dir;
    TestHost game(dir.Path());
    engine::SceneObject* panel = game.AddRect("Panel", {0, 0}, {10, 10});
    auto* inner = game.AddWidget<SimpleUI>("Inner", {0, 0}, {5, 5}, panel);
    auto* outer = game.AddWidget<SimpleUI>("Outer", {0, 0}, {5, 5});
    // Added last but expected first: the order follows the hierarchy, not creation. The panel's
    // own component comes before that of its child Inner, and Outer follows as the panel's later
    // sibling.
    auto* first = panel->AddComponent<SimpleUI>();
    // An inactive object must still be listed, while the one created next lies outside the canvas
    // and must not be.
    inner->GetSceneObject().SetActive(false);
    game.world.CreateObject("Elsewhere")->AddComponent<SimpleUI>();

    game.ui->LoadConfigurations();
    std::vector<IUIObject*> listed;
    for (const auto& handle : game.ui->m_UIObjects)
        listed.push_back(handle.Get());
    EXPECT_EQ(listed, (std::vector<IUIObject*>{first, inner, outer}));
}

TEST(UIManagerTest, TheStartPanelsRealButtonSwitchesToTheGameScreen)
{
    tests::TempDir dir;
    GameStartPanelUI* panel = nullptr;
    SimpleUI* hud = nullptr;
    TestHost game(dir.Path(),
                  [&](TestHost& h)
                  {
                      panel = h.AddWidget<GameStartPanelUI>("StartPanel", {0, 0}, {540, 960});
                      panel->m_ApplicableCanvasScreens = {Screen::StartScreen};
                      // The button is a child of the panel, so it can be tapped only while the
                      // panel is shown.
                      h.AddButton("Play", {170, 430}, {200, 100}, &panel->GetSceneObject());
                      hud = h.AddWidget<SimpleUI>("Hud", {0, 0}, {540, 100});
                      hud->m_ApplicableCanvasScreens = {Screen::GameScreen};
                      h.ui->m_UIObjects = {engine::WeakOf<IUIObject>(panel), engine::WeakOf<IUIObject>(hud)};
                  });
    EXPECT_FALSE(game.TapButton("Play")); // hidden by Init
    game.ui->ShowCanvasScreen(Screen::StartScreen);
    ASSERT_TRUE(game.TapButton("Play"));
    EXPECT_EQ(game.ui->CurrentScreenType(), Screen::GameScreen);
    EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(hud->GetSceneObject().ActiveSelf());

    // Shown again, the panel listens again, once.
    game.ui->ShowCanvasScreen(Screen::StartScreen);
    // Hiding the panel has to remove its listener; if it stayed, showing the panel again would
    // bring the count to 2.
    EXPECT_EQ(engine::FindButton(game.world, "Play")->OnClick.Count(), 1u);
    ASSERT_TRUE(game.TapButton("Play"));
    EXPECT_EQ(game.ui->CurrentScreenType(), Screen::GameScreen);
}

TEST(UIManagerTest, AuthoringToolsFindNoTemplatesOutsideTheEditor)
{
    tests::TempDir dir;
    TestHost game(dir.Path());
    engine::LogCapture log;
    game.ui->UIObjectToAdd = "CoinsCount";
    // Taken before the call, so the check compares against whatever children the host itself put
    // on the canvas.
    const std::size_t children = game.canvas->GetTransform().Children().size();
    game.ui->AddUIObject();
    EXPECT_EQ(game.canvas->GetTransform().Children().size(), children);
    EXPECT_TRUE(game.ui->GetFilteredTypeList().empty());
    EXPECT_TRUE(log.Contains("CoinsCount"));
}
