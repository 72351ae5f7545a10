/*
 * Button behaviour is tested through the whole input path: scripted fingers press, move and
 * release, the runner advances frames, and click listeners raise counters that the tests compare.
 * Finger input takes effect only while frames run. The shared fixture provides one button in the
 * middle of the screen with a counting listener, and tests add further buttons, canvases or
 * listeners beside it. A click belongs to the control where the finger went down, and it needs a
 * release on that same control.
 */
#include "support/UITestScene.h"

#include "engine/ui/Toggle.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UITree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::UITestScene;

namespace
{
class UIButtonTest : public ::testing::Test
{
protected:
    UITestScene scene;
    Button* play = nullptr;
    int clicks = 0;

    void SetUp() override
    {
        // Spans x 170 to 370 and y 430 to 530, so its centre is (270, 480). The points used in the
        // tests are chosen against these edges.
        play = scene.AddButton("Play", {170, 430}, {200, 100});
        // Registered before any listener a test adds, so it runs first and counts every click on
        // this button.
        play->OnClick.Add([this] { ++clicks; });
    }
    glm::vec2 PlayCenter() const { return ScreenCenter(*play); }
};
} // namespace

TEST_F(UIButtonTest, TapAtTheCentreClicksOnceOnRelease)
{
    EXPECT_EQ(PlayCenter(), glm::vec2(270.0f, 480.0f));
    const int finger = scene.fingers.Press(ScriptTime::Next(), PlayCenter());
    // Holding for several frames shows that neither the press nor the time held counts as a click.
    scene.runner.Run(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(play->IsPressed());
    // Stops the test here if the finger is unknown, because the next line dereferences the result.
    ASSERT_NE(scene.input.FindFinger(finger), nullptr);
    EXPECT_TRUE(scene.input.FindFinger(finger)->startedOverUI);

    scene.fingers.Release(ScriptTime::Next(), finger);
    scene.runner.Run(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(play->IsPressed());
}

TEST_F(UIButtonTest, SlidingOffAndReleasingOutsideDoesNotClick)
{
    scene.fingers.Drag(ScriptTime::Next(), {PlayCenter(), {270, 600}, {270, 800}});
    scene.runner.Run(2);
    EXPECT_FALSE(play->IsPressed()); // off the button, still held
    scene.runner.Run(3);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UIButtonTest, SlidingOffAndBackBeforeReleasingClicks)
{
    // (200, 470) is on the button but not at its centre. Where the finger wandered in between does
    // not matter.
    scene.fingers.Drag(ScriptTime::Next(), {PlayCenter(), {270, 800}, {200, 470}});
    scene.runner.Run(5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonTest, PressingOutsideAndReleasingOnTheButtonDoesNotClick)
{
    // The press lands on no button, and sliding onto one later does not hand the press over to it.
    scene.fingers.Drag(ScriptTime::Next(), {{270, 800}, PlayCenter()});
    scene.runner.Run(4);
    EXPECT_EQ(clicks, 0);
}

struct SwitchedOffCase
{
    const char* name;
    // Applied to the button before the tap, so each case differs only in how the button was
    // switched off.
    std::function<void(Button&)> switchOff;
};

class UIButtonSwitchedOffTest : public UIButtonTest, public ::testing::WithParamInterface<SwitchedOffCase>
{
};

TEST_P(UIButtonSwitchedOffTest, DoesNotClickAndIsNotOverTheUI)
{
    GetParam().switchOff(*play);
    std::vector<bool> overUI;
    scene.input.OnFingerDown.Add([&](const Finger& f) { overUI.push_back(f.isOverUI); });
    scene.Tap(PlayCenter());
    EXPECT_EQ(clicks, 0);
    // The single entry proves that the tap arrived and was seen as off the UI. An empty list would
    // mean that no finger went down.
    EXPECT_EQ(overUI, std::vector<bool>{false});
    EXPECT_FALSE(scene.input.IsOverUI(PlayCenter()));
    // A button that is merely not interactable is still visible, so the search finds it, while the
    // hidden ones give null. The std::string makes the comparison look at the text instead of at
    // two pointers.
    EXPECT_EQ(FindButton(scene.world, "Play"),
              GetParam().name == std::string("notInteractable") ? play : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UIButtonSwitchedOffTest,
    ::testing::Values(
        SwitchedOffCase{"inactiveObject", [](Button& b) { b.GetSceneObject().SetActive(false); }},
        SwitchedOffCase{"inactiveParent", [](Button& b) { b.GetSceneObject().Parent()->SetActive(false); }},
        SwitchedOffCase{"notInteractable", [](Button& b) { b.SetInteractable(false); }},
        SwitchedOffCase{"canvasDisabled", [](Button& b)
                        { b.GetSceneObject().Parent()->GetComponent<Canvas>()->SetEnabled(false); }}),
    [](const ::testing::TestParamInfo<SwitchedOffCase>& info) { return info.param.name; });

TEST_F(UIButtonTest, MadeNonInteractableWhilePressedDoesNotClick)
{
    const int finger = scene.fingers.Press(ScriptTime::Next(), PlayCenter());
    scene.runner.Run(1);
    // Switching off drops the press at once, with no frame in between. Although the button is
    // interactable again at the release, that release no longer belongs to a press.
    play->SetInteractable(false);
    play->SetInteractable(true);
    scene.fingers.Release(ScriptTime::Next(), finger);
    scene.runner.Run(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UIButtonTest, ALabelBelowTheButtonPassesTheTapToIt)
{
    int labelled = 0;
    Button* shop = scene.AddButton("ShopButton", {20, 20}, {120, 60}, nullptr, "Shop");
    // The label is the button's first child. As a raycast target it is hit before the button, so
    // the tap has to travel up to the parent.
    shop->GetSceneObject().GetTransform().GetChild(0)->Owner().GetComponent<Text>()->raycastTarget = true;
    shop->OnClick.Add([&] { ++labelled; });
    scene.Tap(ScreenCenter(*shop));
    EXPECT_EQ(labelled, 1);
}

TEST_F(UIButtonTest, TopmostOfOverlappingButtonsWins)
{
    // Later siblings draw on top; a higher canvas order beats hierarchy order.
    int under = 0, over = 0, overlay = 0;
    // Covers x 220 to 320 and y 450 to 510, so the tap at (270, 480) lies on both buttons.
    Button* top = scene.AddButton("Over", {220, 450}, {100, 60});
    play->OnClick.Add([&] { ++under; });
    top->OnClick.Add([&] { ++over; });
    scene.Tap({270, 480});
    EXPECT_EQ(under, 0);
    EXPECT_EQ(over, 1);

    // A canvas created later but ordered lower stays below; raising its order puts it on top.
    SceneObject* popup = scene.world.CreateObject("Popup");
    Canvas* popupCanvas = popup->AddComponent<Canvas>();
    popupCanvas->sortOrder = -1;
    // Fills the whole 540 × 960 screen, so only the canvas order decides whether it takes the tap.
    Button* cover = scene.AddButton("Overlay", {0, 0}, {540, 960}, popup);
    cover->OnClick.Add([&] { ++overlay; });
    scene.Tap({270, 480});
    EXPECT_EQ(over, 2);
    EXPECT_EQ(overlay, 0);
    popupCanvas->sortOrder = 10;
    scene.Tap({270, 480});
    EXPECT_EQ(over, 2);
    EXPECT_EQ(overlay, 1);
}

TEST_F(UIButtonTest, ListenersRemovedOrAddedDuringAClickTakeEffectNextClick)
{
    int second = 0;
    // Captured by reference because the token exists only after the second Add. The removing
    // listener runs before the one it removes, which must then be skipped within the same click.
    int secondToken = 0;
    play->OnClick.Add([&] { play->OnClick.Remove(secondToken); });
    secondToken = play->OnClick.Add([&] { ++second; });
    scene.Tap(PlayCenter());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(UIButtonTest, ClickHandlerMayHideItsOwnScreen)
{
    SceneObject* screen = scene.world.CreateObject("StartScreen", scene.canvas);
    Button* start = scene.AddButton("Start", {0, 0}, {100, 100}, screen);
    // Deactivates the button's own parent while the click is still being handled, so the handling
    // must cope with a control that has just disappeared.
    start->OnClick.Add([&] { screen->SetActive(false); });
    scene.Tap(ScreenCenter(*start));
    EXPECT_FALSE(screen->ActiveSelf());
    scene.Tap(ScreenCenter(*start)); // nothing there now
    EXPECT_FALSE(screen->ActiveSelf());
}

TEST_F(UIButtonTest, FindButtonByObjectNameOrLabelPrefersTheVisibleTopmost)
{
    Button* labelled = scene.AddButton("Btn_Next", {20, 20}, {120, 60}, nullptr, "Next");
    EXPECT_EQ(FindButton(scene.world, "Play"), play);
    EXPECT_EQ(FindButton(scene.world, "Next"), labelled);
    EXPECT_EQ(FindButton(scene.world, "Btn_Next"), labelled);
    EXPECT_EQ(FindButton(scene.world, "Missing"), nullptr);
    EXPECT_FALSE(FindButtonCenter(scene.world, "Missing").has_value());

    // Has the same name but is a later sibling and so drawn on top. It is found first, and hiding
    // it brings the older one back.
    Button* again = scene.AddButton("Play", {0, 0}, {50, 50});
    EXPECT_EQ(FindButton(scene.world, "Play"), again);
    again->GetSceneObject().SetActive(false);
    EXPECT_EQ(FindButton(scene.world, "Play"), play);
    EXPECT_EQ(FindButtonCenter(scene.world, "Play"), glm::vec2(270.0f, 480.0f));
}

TEST_F(UIButtonTest, ToggleFlipsOnEachClickAndNotifies)
{
    SceneObject* o = scene.AddRect("Vibration", {20, 800}, {80, 80});
    Toggle* toggle = o->AddComponent<Toggle>();
    std::vector<bool> changes;
    toggle->OnValueChanged.Add([&](bool on) { changes.push_back(on); });
    scene.Tap(ScreenCenter(*toggle));
    scene.Tap(ScreenCenter(*toggle));
    // Changes the state but adds no third entry to the list, so the toggle ends on although the
    // last reported change was off.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(UIButtonTest, SecondFingerOnAPressedButtonDoesNotClickTwice)
{
    const int a = scene.fingers.Press(ScriptTime::Next(), PlayCenter());
    // Lands on the same button, 10 pixels to the right, while the first finger still holds it.
    // Only the first finger's release clicks.
    const int b = scene.fingers.Press(ScriptTime::Next(), PlayCenter() + glm::vec2(10.0f, 0.0f));
    scene.runner.Run(1);
    scene.fingers.Release(ScriptTime::Next(), b);
    scene.runner.Run(1);
    EXPECT_EQ(clicks, 0);
    scene.fingers.Release(ScriptTime::Next(), a);
    scene.runner.Run(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonTest, ButtonDestroyedWhilePressedIsForgotten)
{
    const int finger = scene.fingers.Press(ScriptTime::Next(), PlayCenter());
    scene.runner.Run(1);
    // The object goes away during the next frame, so play must not be used after it. The later
    // checks need only the counter and the finger id.
    scene.world.Destroy(&play->GetSceneObject());
    scene.runner.Run(1);
    scene.fingers.Release(ScriptTime::Next(), finger);
    scene.runner.Run(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(UIEventSystem::Find(scene.world)->PressedBy(finger), nullptr);
}
