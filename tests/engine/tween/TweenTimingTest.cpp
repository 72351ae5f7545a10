// Timing of single tweens on the engine clock: duration, delay, loops, time scales and control.
#include "TweenFixture.h"

#include "engine/core/Log.h"

using namespace engine;
using tweentest::ExpectNear;

namespace
{
// Uses the shared fixture's 0.1 s frames, so the frame counts below read as tenths of a second.
class TweenTiming : public tweentest::TweenFixture
{
};

struct StepCase
{
    float duration;
    double step;
    int frames; // frames that cover the duration exactly
};

// Joins the shared fixture with a StepCase parameter, so one test body runs at several frame
// lengths.
class MoveReachesTheEnd : public tweentest::TweenFixture, public ::testing::WithParamInterface<StepCase>
{
};

TEST_P(MoveReachesTheEnd, OnTheFrameThatCoversItsDuration)
{
    const StepCase c = GetParam();
    // The case brings its own frame length, so the fixture's runner is not used here.
    HeadlessRunner stepper(world, c.step);
    const glm::vec3 end(3.0f, -2.0f, 7.5f);
    Tween tween = tweens.Move(transform, end, c.duration);
    bool completed = false;
    tween.OnComplete([&] { completed = true; });

    // Stops one frame short: with 0.5 s at 1/60 s, 29 frames cover about 0.483 s, so the move must
    // still be under way. The thirtieth frame has to finish it.
    stepper.Run(c.frames - 1);
    EXPECT_FALSE(completed);
    EXPECT_NE(transform.Position(), end);

    stepper.Run(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(transform.Position(), end); // exactly, not approximately
    EXPECT_FALSE(tween.IsActive());
}

// Float frame steps summed over a tween drift by a few ulps either way; none may cost a frame.
INSTANTIATE_TEST_SUITE_P(FixedSteps, MoveReachesTheEnd,
                         ::testing::Values(StepCase{1.0f, 0.1, 10}, StepCase{0.5f, 1.0 / 60.0, 30},
                                           StepCase{0.3f, 0.02, 15}, StepCase{0.7f, 0.07, 10}),
                         [](const auto& info) {
                             // Test names must be unique, and two cases take 10 frames. The index
                             // tells them apart: Frames10_0 and Frames10_3.
                             return "Frames" + std::to_string(info.param.frames) + "_" +
                                    std::to_string(info.index);
                         });

TEST_F(TweenTiming, LinearMoveIsHalfWayAtHalfTime)
{
    // The ease is named because only a linear one makes half of the time half of the way, 10 × 0.5
    // = 5.
    tweens.LocalMove(transform, glm::vec3(10, 0, 0), 1.0f).SetEase(Ease::Linear);
    runner.Run(5);
    ExpectNear(transform.LocalPosition(), glm::vec3(5, 0, 0));
}

TEST_F(TweenTiming, TheManagersDefaultEaseAppliesToNewTweens)
{
    // Set before the tween is made, and the tween names no ease of its own, so the result can only
    // come from the default.
    tweens.SetDefaultEase(Ease::InQuad);
    tweens.MoveX(transform, 8.0f, 1.0f);
    runner.Run(5);
    EXPECT_NEAR(transform.Position().x, 2.0f, 1e-4f); // 8 × 0.5²
}

TEST_F(TweenTiming, ACustomCurveShapesTheChange)
{
    tweens.MoveX(transform, 10.0f, 1.0f).SetEase([](float t) { return t < 0.5f ? 0.0f : 1.0f; });
    // Samples the curve at 0.4 and then 0.6. The jump at 0.5 itself is avoided, because summed
    // float steps could land on either side of it.
    runner.Run(4);
    EXPECT_EQ(transform.Position().x, 0.0f);
    runner.Run(2);
    EXPECT_EQ(transform.Position().x, 10.0f);
}

TEST_F(TweenTiming, DelayHoldsTheStartAndReadsTheStartValueWhenItEnds)
{
    Tween tween =
        tweens.MoveX(transform, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Record("start"));
    runner.Run(2);
    transform.SetPosition(glm::vec3(4, 0, 0)); // moved during the delay: the tween starts from here
    // These three frames bring the clock to 0.5 s, where the delay ends. OnStart runs on that
    // frame, with no visible movement yet.
    runner.Run(3);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    EXPECT_NEAR(transform.Position().x, 4.0f, 1e-4f);
    runner.Run(5);
    // Half of the way from 4 to 10 is 4 + 6 × 0.5 = 7. A start value read at creation would have
    // given 5 here.
    EXPECT_NEAR(transform.Position().x, 7.0f, 1e-4f);
    runner.Run(5);
    EXPECT_EQ(transform.Position().x, 10.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTiming, RestartLoopsRunTheirCountAndEndAtTheEnd)
{
    int steps = 0;
    tweens.MoveX(transform, 2.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3).OnStepComplete([&] { ++steps; });
    runner.Run(7); // 0.7 s: into the second loop, which starts from 0 again
    EXPECT_EQ(steps, 1);
    // The second loop is 0.2 s into its 0.5 s, so x is 2 × 0.4 = 0.8.
    EXPECT_NEAR(transform.Position().x, 0.8f, 1e-4f);
    // Fifteen frames in all make three loops of 0.5 s. The last one rests at 2 instead of jumping
    // back to 0, and the later frames add no step.
    runner.Run(8);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(transform.Position().x, 2.0f);
    runner.Run(5);
    EXPECT_EQ(steps, 3);
}

TEST_F(TweenTiming, YoyoLoopsComeBackToTheStart)
{
    transform.SetPosition(glm::vec3(1, 0, 0));
    // Each direction counts as one loop, so two loops are one trip out and back: 1 to 5 in the
    // first 0.5 s, then 5 to 1.
    Tween tween = tweens.MoveX(transform, 5.0f, 0.5f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    runner.Run(5);
    EXPECT_EQ(transform.Position().x, 5.0f);
    runner.Run(2);
    EXPECT_GT(transform.Position().x, 1.0f);
    EXPECT_LT(transform.Position().x, 5.0f);
    runner.Run(3);
    EXPECT_EQ(transform.Position().x, 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTiming, IncrementalLoopsContinueFromTheLastEnd)
{
    tweens.MoveX(transform, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    runner.Run(15);
    // Each loop adds the same change of 1 to where the last one stopped, giving 3 × 1. Restarting
    // loops would end at 1.
    EXPECT_NEAR(transform.Position().x, 3.0f, 1e-4f);
}

TEST_F(TweenTiming, EndlessLoopsNeverComplete)
{
    Tween tween =
        tweens.Scale(transform, 2.0f, 0.2f).SetLoops(-1, LoopType::Yoyo).OnComplete(Record("complete"));
    runner.Run(100);
    EXPECT_TRUE(tween.IsPlaying());
    // 100 frames are 10 s, and 10 / 0.2 gives 50 loops.
    EXPECT_EQ(tween.CompletedLoops(), 50);
    tween.Complete(); // has no end
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTiming, UnscaledTweensRunWhileTimeIsStopped)
{
    SceneObject* other = world.CreateObject("Other");
    Tween scaled = tweens.MoveX(transform, 1.0f, 0.5f);
    Tween unscaled = tweens.MoveX(other->GetTransform(), 1.0f, 0.5f).SetUnscaled();
    Time::SetTimeScale(0.0f);
    // Five frames are the full 0.5 s for the unscaled tween and no time at all for the scaled one.
    runner.Run(5);
    EXPECT_EQ(transform.Position().x, 0.0f);
    EXPECT_EQ(other->GetTransform().Position().x, 1.0f);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_FALSE(unscaled.IsActive());

    Time::SetTimeScale(0.5f); // slow motion stretches scaled tweens only
    // At half speed a frame is worth 0.05 s, so the untouched 0.5 s tween needs ten frames: nine
    // leave it playing and the tenth ends it.
    runner.Run(9);
    EXPECT_TRUE(scaled.IsPlaying());
    runner.Run(1);
    EXPECT_FALSE(scaled.IsActive());
}

TEST_F(TweenTiming, ATweensOwnTimeScaleChangesItsSpeedWhileRunning)
{
    Tween tween = tweens.MoveX(transform, 1.0f, 1.0f).SetEase(Ease::Linear).SetTimeScale(0.2f);
    runner.Run(5);
    EXPECT_NEAR(transform.Position().x, 0.1f, 1e-4f);
    // A new scale affects only the time still to come. The first five frames gave 5 × 0.1 × 0.2 =
    // 0.1, the next five add 0.5, and the 0.1 already covered is not rescaled.
    tween.SetTimeScale(1.0f);
    runner.Run(5);
    EXPECT_NEAR(transform.Position().x, 0.6f, 1e-4f);
}

TEST_F(TweenTiming, RelativeEndsAddToTheStart)
{
    transform.SetLocalScale(glm::vec3(2.0f));
    tweens.Scale(transform, glm::vec3(1, 0, -1), 0.3f).SetRelative();
    runner.Run(3);
    // The given value is an offset per axis: (2, 2, 2) + (1, 0, -1) = (3, 2, 1).
    EXPECT_EQ(transform.LocalScale(), glm::vec3(3, 2, 1));
}

TEST_F(TweenTiming, FromShowsTheStartAtOnceAndEndsAtTheOtherValue)
{
    transform.SetPosition(glm::vec3(1, 1, 1));
    // Without an argument the roles swap: the value passed to Move becomes the start, and the
    // position held until now becomes the end. It is applied in the call, before any frame runs.
    tweens.Move(transform, glm::vec3(9, 9, 9), 0.3f).From();
    EXPECT_EQ(transform.Position(), glm::vec3(9, 9, 9));
    runner.Run(3);
    EXPECT_EQ(transform.Position(), glm::vec3(1, 1, 1));

    // With an argument the end passed to Move stays as it is and only the start is replaced. The
    // first tween has finished by now, so the two do not write the same position.
    tweens.Move(transform, glm::vec3(5, 0, 0), 0.3f).From(glm::vec3(-5, 0, 0));
    EXPECT_EQ(transform.Position(), glm::vec3(-5, 0, 0));
    runner.Run(3);
    EXPECT_EQ(transform.Position(), glm::vec3(5, 0, 0));
}

TEST_F(TweenTiming, FromWithAnotherValueTypeIsRefusedWithAWarning)
{
    LogCapture log;
    // Move animates a vec3, so a float start does not fit. The object stays at the origin instead
    // of jumping to some converted value.
    tweens.Move(transform, glm::vec3(5, 0, 0), 0.3f).From(2.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "type"), 1);
    EXPECT_EQ(transform.Position(), glm::vec3(0));
}

TEST_F(TweenTiming, CallbacksRunInLifecycleOrder)
{
    tweens.MoveX(transform, 1.0f, 0.2f)
        .SetLoops(2)
        .OnStart(Record("start"))
        .OnUpdate(Record("update"))
        .OnStepComplete(Record("step"))
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
    // Each loop takes two frames, so the tween ends on the fourth. The two spare frames would
    // expose any callback that ran after the kill.
    runner.Run(6);
    const std::vector<std::string> expected = {"start",  "update", "update",   "step", "update",
                                               "update", "step",   "complete", "kill"};
    EXPECT_EQ(calls, expected);
}

TEST_F(TweenTiming, PauseHoldsAndPlayResumes)
{
    Tween tween = tweens.MoveX(transform, 1.0f, 1.0f).SetEase(Ease::Linear);
    runner.Run(3);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    // These frames must not count. If they did, 0.8 s would have passed by now and x would be 0.8.
    // The seven frames after Play supply exactly the missing 0.7 s.
    runner.Run(5);
    EXPECT_NEAR(transform.Position().x, 0.3f, 1e-4f);
    tween.Play();
    runner.Run(7);
    EXPECT_EQ(transform.Position().x, 1.0f);
}

TEST_F(TweenTiming, ATweenCanPauseItselfAtTheEndOfEachLoop)
{
    // The coin panel's punch: endless, paused after every loop until the next change plays it.
    Tween punch;
    int loops = 0;
    punch = tweens.PunchScale(transform, glm::vec3(0.5f), 0.2f, {2, 1.0f})
                .SetLoops(-1)
                .OnStepComplete(
                    [&]
                    {
                        ++loops;
                        punch.Pause();
                    });
    // Paused before the first frame, so the three frames below must not finish a loop.
    punch.Pause();
    runner.Run(3);
    EXPECT_EQ(loops, 0);
    punch.Play();
    // A loop takes two frames. The second one pauses the tween from inside its own callback, and
    // the remaining three frames must not begin another loop.
    runner.Run(5);
    EXPECT_EQ(loops, 1);
    EXPECT_FALSE(punch.IsPlaying());
    ExpectNear(transform.LocalScale(), glm::vec3(1));
    punch.Play();
    runner.Run(1);
    EXPECT_NE(transform.LocalScale(), glm::vec3(1)); // the new loop starts where the last one paused
    // The first of these frames finishes the second loop and pauses again, so the count stops at 2
    // despite the spare frames.
    runner.Run(4);
    EXPECT_EQ(loops, 2);
}

TEST_F(TweenTiming, CompleteJumpsToTheEndWithCallbacks)
{
    Tween tween = tweens.MoveX(transform, 4.0f, 1.0f).SetLoops(2).SetDelay(1.0f);
    tween.OnStart(Record("start"))
        .OnStepComplete(Record("step"))
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
    tween.Pause();
    // Works at once, with no frame run, although the tween is paused and still inside its delay.
    // The skipped start is reported first, then one step for each of the two loops.
    tween.Complete();
    EXPECT_EQ(transform.Position().x, 4.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTiming, KillStopsWhereItIsUnlessAskedToComplete)
{
    Tween stopped =
        tweens.MoveX(transform, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Record("a complete"));
    SceneObject* other = world.CreateObject("Other");
    Tween finished = tweens.MoveX(other->GetTransform(), 1.0f, 1.0f).OnComplete(Record("b complete"));
    runner.Run(4);
    stopped.Kill();
    // Passing true jumps to the end value and runs OnComplete first, while the plain Kill leaves x
    // at the 0.4 reached after four frames.
    finished.Kill(true);
    runner.Run(10);
    EXPECT_NEAR(transform.Position().x, 0.4f, 1e-4f);
    EXPECT_EQ(other->GetTransform().Position().x, 1.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"b complete"});
}

TEST_F(TweenTiming, WithoutAutoKillAFinishedTweenCanBeRestarted)
{
    // With auto-kill off, a finished tween is complete and not playing, but its handle stays
    // active, which is what lets Restart work.
    Tween tween = tweens.MoveX(transform, 1.0f, 0.3f).SetAutoKill(false);
    runner.Run(3);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();
    // Restart puts the start value back in the call itself, before the next frame.
    EXPECT_EQ(transform.Position().x, 0.0f);
    runner.Run(3);
    EXPECT_EQ(transform.Position().x, 1.0f);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTiming, ZeroDurationSetsTheEndOnTheNextStep)
{
    // Endless loops of no length could not advance in time. The tween completes once on its first
    // step instead of looping for ever.
    Tween tween = tweens.Scale(transform, 3.0f, 0.0f).SetLoops(-1).OnComplete(Record("complete"));
    runner.Run(1);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(3));
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
}

TEST_F(TweenTiming, ValueTweensCoverNumbersSizesAndColours)
{
    float alpha = 1.0f;
    int count = 0;
    glm::vec2 size(10, 10);
    glm::vec4 colour(1, 1, 1, 1);
    tweens.Fade([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.5f).SetEase(Ease::InBack);
    tweens.Value<int>([&] { return count; }, [&](const int& v) { count = v; }, 100, 0.5f)
        .SetEase(Ease::Linear);
    tweens.Size([&] { return size; }, [&](const glm::vec2& s) { size = s; }, glm::vec2(12, 10), 0.5f);
    tweens.Value<glm::vec4>([&] { return colour; }, [&](const glm::vec4& c) { colour = c; },
                            glm::vec4(0, 1, 0, 1), 0.5f);
    runner.Run(1);
    EXPECT_LE(alpha, 1.0f); // in-back would overshoot above 1: fades are kept within 0 … 1
    // One frame is 0.1 of 0.5 s, so the linear count is 100 × 0.2 = 20.
    EXPECT_EQ(count, 20);
    runner.Run(4);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(count, 100);
    EXPECT_EQ(size, glm::vec2(12, 10));
    EXPECT_EQ(colour, glm::vec4(0, 1, 0, 1));
}

TEST_F(TweenTiming, RotationsTakeTheShortWayOrFollowTheAngles)
{
    SceneObject* spinner = world.CreateObject("Spinner");
    tweens.LocalRotate(transform, glm::vec3(0, 0, -179), 0.5f);
    // Turning by 360 degrees ends in the orientation it started from, so the short way would not
    // move at all. Euler mode interpolates the angles instead.
    tweens.LocalRotate(spinner->GetTransform(), glm::vec3(0, 360, 0), 1.0f, RotateMode::Euler)
        .SetEase(Ease::Linear);
    runner.Run(5);
    const glm::quat expected = glm::quat(glm::radians(glm::vec3(0, 0, -179)));
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    // Hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(transform.LocalRotation(), expected)), 1.0f, 1e-5f);
    // Half of a full turn by Euler angles: facing backwards, not left in place.
    EXPECT_NEAR(spinner->GetTransform().Forward().z, -1.0f, 1e-4f);
    runner.Run(5);
    EXPECT_NEAR(spinner->GetTransform().Forward().z, 1.0f, 1e-4f);
}
} // namespace
