/*
 * Drives the input system with pushed finger and key events and checks what listeners hear on each
 * frame. Pushing merely queues an event; the next frame run by the HeadlessRunner delivers it.
 * Within a frame the queued downs and ups are reported first, in the order pushed, and then one
 * update for each finger still held. The fixture logs these calls as Heard entries, which Sequence
 * turns into short strings. The last test uses a full UI scene to check the flags that tell UI
 * touches from world touches.
 */
#include "engine/input/InputSystem.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "support/UITestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace
{
struct Heard
{
    std::string what;
    int finger;
    glm::vec2 position;
    glm::vec2 delta;
    long frame;
};

class InputSystemTest : public ::testing::Test
{
protected:
    // The world must stay declared before runner and input, since members are built in this order
    // and both are set up from it.
    World world;
    HeadlessRunner runner{world, 0.25}; // quarter-second frames make ages easy to read
    InputSystem& input = Input::Install(world);
    std::vector<Heard> heard;

    void SetUp() override
    {
        // Builds a listener for one kind of event. It captures the fixture, so heard has to
        // outlive the input system's calls.
        auto record = [this](const char* what)
        {
            return [this, what](const Finger& f) {
                heard.push_back(
                    Heard{what, f.index, f.screenPosition, f.screenDelta, world.GetTime().frameCount});
            };
        };
        input.OnFingerDown.Add(record("down"));
        input.OnFingerUpdate.Add(record("update"));
        input.OnFingerUp.Add(record("up"));
    }
    // Writes each entry as kind, finger and frame, so "up1@4" is finger 1 lifted in frame 4.
    std::vector<std::string> Sequence() const
    {
        std::vector<std::string> s;
        for (const Heard& h : heard)
            s.push_back(h.what + std::to_string(h.finger) + "@" + std::to_string(h.frame));
        return s;
    }
};
} // namespace

TEST_F(InputSystemTest, DeliversDownUpdatesAndUpInOrderWithPerFrameDeltas)
{
    input.PushFingerDown(1, 100, 100);
    runner.Run(1);
    input.PushFingerMove(1, 110, 100);
    input.PushFingerMove(1, 130, 90); // two moves in one frame add up to one update
    runner.Run(1);
    runner.Run(1); // held still: an update with no movement
    // The up brings its own position. The last 5 pixels therefore arrive as the up's delta, and
    // frame 4 has no update.
    input.PushFingerUp(1, 135, 90);
    runner.Run(1);
    runner.Run(1);

    EXPECT_EQ(Sequence(),
              (std::vector<std::string>{"down1@1", "update1@1", "update1@2", "update1@3", "up1@4"}));
    EXPECT_EQ(heard[1].delta, glm::vec2(0.0f));
    // The moves give 10 + 20 = 30 across and 0 - 10 = -10 down.
    EXPECT_EQ(heard[2].delta, glm::vec2(30.0f, -10.0f));
    EXPECT_EQ(heard[3].delta, glm::vec2(0.0f));
    EXPECT_EQ(heard[4].delta, glm::vec2(5.0f, 0.0f));
    EXPECT_EQ(heard[4].position, glm::vec2(135.0f, 90.0f));
    EXPECT_TRUE(input.Fingers().empty());
}

TEST_F(InputSystemTest, FingerCarriesSwipeScaledDeltasAndRealTimeAge)
{
    Finger last;
    input.OnFingerUpdate.Add([&](const Finger& f) { last = f; });
    world.GetTime().timeScale = 0.0f; // age is real time, paused or not
    input.PushFingerDown(7, 100, 500);
    runner.Run(1);
    input.PushFingerMove(7, 154, 446);
    runner.Run(2);
    // The finger lands in frame 1 at age 0, and two more frames of 0.25 seconds make 0.5 even with
    // the time scale at zero.
    EXPECT_FLOAT_EQ(last.age, 0.5f);
    EXPECT_EQ(last.startScreenPosition, glm::vec2(100.0f, 500.0f));
    EXPECT_EQ(last.SwipeScreenDelta(), glm::vec2(54.0f, -54.0f));
    EXPECT_FLOAT_EQ(last.SwipeScaledDelta().x, 0.1f); // 54 of the screen's 540-pixel side
    // The swipe is measured from the start, but this delta covers the latest frame alone, in which
    // the finger did not move.
    EXPECT_EQ(last.ScaledDelta(), glm::vec2(0.0f));
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_EQ(input.Fingers()[0].index, 7);
}

TEST_F(InputSystemTest, DownAndUpInOneFrameGiveNoUpdate)
{
    input.PushFingerDown(1, 10, 10);
    // An up without coordinates uses the finger's last known position.
    input.PushFingerUp(1);
    runner.Run(2);
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"down1@1", "up1@1"}));
    EXPECT_EQ(heard[1].position, glm::vec2(10.0f, 10.0f));
}

TEST_F(InputSystemTest, SeveralFingersAreIndependent)
{
    input.PushFingerDown(1, 10, 10);
    input.PushFingerDown(2, 20, 20);
    runner.Run(1);
    input.PushFingerUp(1);
    input.PushFingerMove(2, 25, 20);
    runner.Run(1);
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"down1@1", "down2@1", "update1@1", "update2@1", "up1@2",
                                                    "update2@2"}));
    EXPECT_EQ(heard.back().delta, glm::vec2(5.0f, 0.0f));
}

TEST_F(InputSystemTest, ADownForAHeldFingerLiftsItFirst)
{
    input.PushFingerDown(1, 10, 10);
    runner.Run(1);
    input.PushFingerDown(1, 50, 50);
    runner.Run(1);
    EXPECT_EQ(Sequence(),
              (std::vector<std::string>{"down1@1", "update1@1", "up1@2", "down1@2", "update1@2"}));
    // The second down replaces the held finger; listeners see a complete up and down pair, and no
    // duplicate remains.
    EXPECT_EQ(input.Fingers().size(), 1u);
}

TEST_F(InputSystemTest, UnknownFingersAreIgnored)
{
    input.PushFingerMove(9, 10, 10);
    input.PushFingerUp(9);
    runner.Run(1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputSystemTest, EventsPushedByListenersWaitForTheNextFrame)
{
    input.OnFingerDown.Add([&](const Finger& f) { input.PushFingerUp(f.index); });
    input.PushFingerDown(1, 10, 10);
    runner.Run(1);
    // The up was pushed while frame 1 was being delivered, so the finger is still held here and
    // goes in frame 2.
    EXPECT_EQ(input.Fingers().size(), 1u);
    runner.Run(1);
    EXPECT_TRUE(input.Fingers().empty());
}

TEST_F(InputSystemTest, ListenerRemovedByAnEarlierOneIsNotCalled)
{
    int later = 0;
    int token = 0;
    // The token is captured by reference because it gets its value on the next line, when the
    // second listener is added.
    input.OnFingerDown.Add([&](const Finger&) { input.OnFingerDown.Remove(token); });
    token = input.OnFingerDown.Add([&](const Finger&) { ++later; });
    input.PushFingerDown(1, 10, 10);
    runner.Run(1);
    EXPECT_EQ(later, 0);
    // Removing a listener that is already gone returns false.
    EXPECT_FALSE(input.OnFingerDown.Remove(token));
}

TEST_F(InputSystemTest, KeysAreHeldUntilReleasedAndPressedForOneFrame)
{
    input.PushKeyDown("Escape");
    runner.Run(1);
    EXPECT_TRUE(input.IsKeyHeld("Escape"));
    EXPECT_TRUE(input.WasKeyPressedThisFrame("Escape"));
    input.PushKeyDown("Escape"); // key repeat is not a new press
    runner.Run(1);
    EXPECT_TRUE(input.IsKeyHeld("Escape"));
    EXPECT_FALSE(input.WasKeyPressedThisFrame("Escape"));
    input.PushKeyUp("Escape");
    runner.Run(1);
    EXPECT_FALSE(input.IsKeyHeld("Escape"));
    EXPECT_TRUE(input.WasKeyReleasedThisFrame("Escape"));
    EXPECT_FALSE(input.IsKeyHeld("Space"));
}

TEST_F(InputSystemTest, OneSystemPerWorld)
{
    World other;
    EXPECT_EQ(&Input::Install(world), &input);
    EXPECT_EQ(Input::Find(world), &input);
    // Find never creates a system, so the other world has none until Install is called on it.
    EXPECT_EQ(Input::Find(other), nullptr);
    EXPECT_NE(&Input::Install(other), &input);
}

TEST(InputOverUITest, FlagsFollowTheFingerAndAPressedButtonKeepsItOverTheUI)
{
    engine::testing::UITestScene scene;
    // The button covers x 170 to 370 and y 430 to 530, which holds (270, 480) and (270, 470) but
    // not (270, 800).
    scene.AddButton("Play", {170, 430}, {200, 100});
    SceneObject* deco = scene.AddRect("Deco", {0, 0}, {540, 100});
    deco->AddComponent<Image>()->raycastTarget = false;

    struct Flags
    {
        bool started, over;
    };
    std::vector<Flags> onButton, onWorld;
    scene.input.OnFingerUp.Add(
        [&](const Finger& f) {
            (f.startedOverUI ? onButton : onWorld).push_back(Flags{f.startedOverUI, f.isOverUI});
        });
    // Down on the button, lifted over the world: still over the UI, as it pressed the button.
    scene.fingers.Drag(ScriptTime::Next(), {{270, 480}, {270, 800}});
    // Down on the world (the decoration is no target), lifted over the button.
    scene.fingers.Drag(ScriptTime::Next(), {{270, 50}, {270, 470}});
    scene.runner.Run(4);

    ASSERT_EQ(onButton.size(), 1u);
    EXPECT_TRUE(onButton[0].over);
    ASSERT_EQ(onWorld.size(), 1u);
    EXPECT_FALSE(onWorld[0].started);
    EXPECT_TRUE(onWorld[0].over);
    // Asks about a position alone, with no finger involved. The decoration at y 50 does not count,
    // as it is not a raycast target.
    EXPECT_TRUE(scene.input.IsOverUI(270, 480));
    EXPECT_FALSE(scene.input.IsOverUI(270, 50));
}
