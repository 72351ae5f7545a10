/*
 * Checks that scripted touches reach the input system's finger events in the frames they were
 * scheduled for. The fixture's listeners turn each down and up event into text such as
 * "down@3(10)": the event, the frame count and x cut to a whole number. A test schedules its steps
 * first, then runs frames of 0.1 s and compares the log.
 */
#include "engine/input/ScriptedFingers.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace
{
class ScriptedFingersTest : public ::testing::Test
{
protected:
    World world;
    HeadlessRunner runner{world, 0.1};
    ScriptedFingers fingers{world};
    InputSystem& input = Input::Install(world);
    std::vector<std::string> log;

    void SetUp() override
    {
        auto record = [this](const char* what)
        {
            return [this, what](const Finger& f)
            {
                log.push_back(std::string(what) + "@" + std::to_string(world.GetTime().frameCount) + "(" +
                              std::to_string(static_cast<int>(f.screenPosition.x)) + ")");
            };
        };
        input.OnFingerDown.Add(record("down"));
        input.OnFingerUp.Add(record("up"));
    }
};
} // namespace

TEST_F(ScriptedFingersTest, TapsLandInTheFrameTheyAreScheduledFor)
{
    // The 2 is the hold in frames, so this finger lifts in frame 3 + 2 = 5; the tap without a
    // count lifts one frame after it lands.
    fingers.Tap(ScriptTime::Frame(3), {10, 0}, 2);
    fingers.Tap(ScriptTime::Seconds(0.5), {20, 0}); // the fifth 0.1 s frame reaches 0.5 s
    runner.Run(10);
    // Steps due in one frame go out in the order they were scheduled.
    EXPECT_EQ(log, (std::vector<std::string>{"down@3(10)", "up@5(10)", "down@5(20)", "up@6(20)"}));
    EXPECT_FALSE(fingers.HasPending());
}

TEST_F(ScriptedFingersTest, DragsStepFrameByFrameAndLiftAtTheEnd)
{
    std::vector<float> xs;
    input.OnFingerUpdate.Add([&](const Finger& f) { xs.push_back(f.screenPosition.x); });
    fingers.Drag(ScriptTime::Frame(2), {{0, 0}, {10, 0}, {30, 0}}, 2);
    runner.Run(10);
    EXPECT_EQ(log, (std::vector<std::string>{"down@2(0)", "up@7(30)"}));
    // The finger jumps from point to point: no in-between value such as 5 or 20 may appear.
    EXPECT_EQ(xs, (std::vector<float>{0, 0, 10, 10, 30}));
}

TEST_F(ScriptedFingersTest, HoldsAreAPressAndALaterRelease)
{
    const int finger = fingers.Press(ScriptTime::Next(), {40, 0});
    fingers.MoveTo(ScriptTime::Frame(3), finger, {45, 0});
    // 0.6 s is frame 6. The release gives no position, so the up event reports the last one, x =
    // 45.
    fingers.Release(ScriptTime::Seconds(0.6), finger);
    runner.Run(3);
    ASSERT_NE(input.FindFinger(finger), nullptr);
    EXPECT_GE(finger, ScriptedFingers::FIRST_FINGER_ID);
    runner.Run(5);
    EXPECT_EQ(log, (std::vector<std::string>{"down@1(40)", "up@6(45)"}));
}
