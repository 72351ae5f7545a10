/*
 * Checks that finger presses belong to one world and that a world gets its UI event system when a
 * canvas is first enabled. Scripted fingers queue input, the runner steps frames to deliver it,
 * and the tests then ask that world's event system or input system what was hit.
 */
#include "engine/ui/UIEventSystem.h"
#include "support/UITestScene.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::UITestScene;

namespace
{
const glm::vec2 UI_EVENTS_BUTTON_CENTER{270, 480};

// The click handler keeps a reference to the counter, so the counter must outlive any click on the
// button. The 200 x 100 rect at (170, 430) has its centre at (270, 480), the point the tests
// press.
Button* AddCentreButton(UITestScene& scene, int& clicks)
{
    Button* button = scene.AddButton("Play", {170, 430}, {200, 100});
    button->OnClick.Add([&clicks] { ++clicks; });
    return button;
}
} // namespace

TEST(UIEventSystemTest, TwoWorldsKeepTheirOwnPresses)
{
    UITestScene first;
    UITestScene second;
    int firstClicks = 0;
    int secondClicks = 0;
    Button* firstButton = AddCentreButton(first, firstClicks);
    Button* secondButton = AddCentreButton(second, secondClicks);
    ASSERT_NE(UIEventSystem::Find(first.world), UIEventSystem::Find(second.world));

    const int inFirst = first.fingers.Press(ScriptTime::Next(), UI_EVENTS_BUTTON_CENTER);
    const int inSecond = second.fingers.Press(ScriptTime::Next(), UI_EVENTS_BUTTON_CENTER);
    first.runner.Run(1);
    second.runner.Run(1);
    EXPECT_EQ(UIEventSystem::Find(first.world)->PressedBy(inFirst), firstButton);
    EXPECT_EQ(UIEventSystem::Find(second.world)->PressedBy(inSecond), secondButton);

    // Both worlds still step a frame, so a release leaking into the second one would show up as a
    // click there.
    first.fingers.Release(ScriptTime::Next(), inFirst);
    first.runner.Run(1);
    second.runner.Run(1);
    EXPECT_EQ(firstClicks, 1);
    EXPECT_EQ(secondClicks, 0); // the other world's finger is still down
    EXPECT_EQ(UIEventSystem::Find(second.world)->PressedBy(inSecond), secondButton);
}

TEST(UIEventSystemTest, AWorldHasUIFromItsFirstEnabledCanvas)
{
    World world;
    HeadlessRunner runner{world, 1.0 / 60.0};
    ScriptedFingers fingers{world};
    InputSystem& input = Input::Install(world);
    // Starts as true so that the later false can only come from the finger-up callback having run.
    bool overUI = true;
    input.OnFingerUp.Add([&](const Finger& f) { overUI = f.isOverUI; });

    fingers.Tap(ScriptTime::Next(), UI_EVENTS_BUTTON_CENTER);
    runner.Run(2);
    EXPECT_EQ(UIEventSystem::Find(world), nullptr);
    EXPECT_FALSE(input.IsOverUI(UI_EVENTS_BUTTON_CENTER));
    EXPECT_FALSE(overUI);

    // A screen shown later, after input began, is pressed like any other.
    SceneObject* canvas = world.CreateObject("Canvas");
    // Switched off before the canvas component is added; otherwise the canvas would be enabled at
    // once and the null check below would fail.
    canvas->SetActive(false);
    canvas->AddComponent<Canvas>();
    SceneObject* play = world.CreateObject("Play", canvas);
    play->AddComponent<UIRect>()->Place(glm::vec2(0.0f), {170, 430}, {200, 100}, glm::vec2(0.0f));
    play->AddComponent<Image>();
    int clicks = 0;
    play->AddComponent<Button>()->OnClick.Add([&] { ++clicks; });
    EXPECT_EQ(UIEventSystem::Find(world), nullptr);
    canvas->SetActive(true);
    // No frame is run in between: activating the canvas is enough to create the event system.
    ASSERT_NE(UIEventSystem::Find(world), nullptr);

    fingers.Tap(ScriptTime::Next(), UI_EVENTS_BUTTON_CENTER);
    runner.Run(2);
    EXPECT_TRUE(input.IsOverUI(UI_EVENTS_BUTTON_CENTER));
    EXPECT_TRUE(overUI);
    EXPECT_EQ(clicks, 1);
}
