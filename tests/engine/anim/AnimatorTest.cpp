// The animation controller: parameters, transitions, clip ends and clip events in scaled time.
#include "engine/anim/Animator.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace
{

// Builds a clip from its parts. The state to go to when the clip ends is no part of it; that is
// given to AddState.
AnimationClip Clip(const std::string& name, float length, bool loop, std::vector<AnimationEvent> events = {})
{
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    clip.events = std::move(events);
    return clip;
}

// Starts each test with a looping Idle of 1 s and a Slash of 0.5 s that returns to Idle. The Slash
// trigger names no source state, so it also fires from states a test adds, such as Walk.
class AnimatorTest : public ::testing::Test
{
protected:
    // 0.125 s frames: clip times add up exactly.
    World world;
    HeadlessRunner runner{world, 0.125};
    SceneObject* body = world.CreateObject("Body");
    // The component belongs to body, so this reference and the pointer dangle once the object is
    // destroyed.
    Animator& animator = *body->AddComponent<Animator>();
    std::vector<std::string> events;

    void SetUp() override
    {
        // Added before any other listener, so a name is recorded before a test's own listener
        // reacts to it.
        animator.OnAnimationEvent.Add([this](const std::string& name) { events.push_back(name); });
        animator.AddState("Idle", Clip("idle", 1.0f, true));
        animator.AddState("Slash", Clip("slash", 0.5f, false), "Idle");
        animator.AddTriggerTransition("Slash", "Slash");
    }
};

TEST_F(AnimatorTest, TheFirstStateIsTheEntry)
{
    EXPECT_EQ(animator.CurrentState(), "Idle");
    runner.Run(2);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    // Two frames of 0.125 s.
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.25f);
}

TEST_F(AnimatorTest, ATriggerTransitionFiresOnceAndConsumesTheTrigger)
{
    animator.SetTrigger("Slash");
    EXPECT_TRUE(animator.IsTriggerSet("Slash"));
    runner.Run(1);
    EXPECT_EQ(animator.CurrentState(), "Slash");
    EXPECT_FALSE(animator.IsTriggerSet("Slash"));
    EXPECT_EQ(animator.TriggerCount("Slash"), 1);
    runner.Run(2);
    EXPECT_EQ(animator.CurrentState(), "Slash"); // not restarted: the trigger was used up
    // The frame that takes the transition already advances the new state: one frame plus two make
    // 3 x 0.125 = 0.375.
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.375f);
}

TEST_F(AnimatorTest, ATriggerForAnotherStatesTransitionWaitsUntilThatState)
{
    animator.AddState("Run", Clip("run", 1.0f, true));
    animator.AddState("Attack", Clip("attack", 1.0f, false));
    // The third argument limits the transition to Run. In Idle the trigger therefore stays set for
    // three frames, and it is used in the first frame after Run is entered.
    animator.AddTriggerTransition("Attack", "Attack", "Run");
    animator.SetTrigger("Attack");
    runner.Run(3);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_TRUE(animator.IsTriggerSet("Attack"));
    animator.Play("Run");
    runner.Run(1);
    EXPECT_EQ(animator.CurrentState(), "Attack");
    EXPECT_FALSE(animator.IsTriggerSet("Attack"));
    animator.SetTrigger("Attack");
    animator.ResetTrigger("Attack");
    EXPECT_FALSE(animator.IsTriggerSet("Attack"));
    // Counts how often the trigger was set; neither using it up nor resetting it lowers the
    // number.
    EXPECT_EQ(animator.TriggerCount("Attack"), 2);
}

TEST_F(AnimatorTest, BoolTransitionsFollowTheBoolWithoutRestarting)
{
    animator.AddState("Fall", Clip("fall", 1.0f, true));
    animator.AddState("Run", Clip("run", 1.0f, true));
    animator.AddBoolTransition("OnGround", false, "Fall");
    animator.AddBoolTransition("OnGround", true, "Run", "Fall");
    animator.SetBool("OnGround", true);
    runner.Run(1);
    EXPECT_EQ(animator.CurrentState(), "Idle"); // the true transition only leaves Fall
    animator.SetBool("OnGround", false);
    runner.Run(3);
    EXPECT_EQ(animator.CurrentState(), "Fall");
    // The transition to Fall has no source state and its condition stays false for all three
    // frames. A restart on each frame would leave 0.125 here and not 0.375.
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.375f);
    animator.SetBool("OnGround", true);
    runner.Run(1);
    EXPECT_EQ(animator.CurrentState(), "Run");
    EXPECT_TRUE(animator.GetBool("OnGround"));
}

TEST_F(AnimatorTest, ANonLoopingClipReturnsToItsExitStateAtItsEnd)
{
    animator.SetTrigger("Slash");
    runner.Run(3); // 0.375 s into the 0.5 s clip
    EXPECT_EQ(animator.CurrentState(), "Slash");
    // The fourth frame reaches 4 x 0.125 = 0.5 s, the clip's end, and the change to Idle happens
    // in that same frame with no time left over.
    runner.Run(1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.0f);
}

TEST_F(AnimatorTest, ANonLoopingClipWithoutExitStaysAtItsEnd)
{
    animator.AddState("Die", Clip("die", 0.5f, false, {{0.5f, "Dead"}}));
    animator.Play("Die");
    // Ten frames are 1.25 s, well past the 0.5 s clip. The time is held at the end, and the event
    // placed exactly there fires once and not again on the frames spent waiting.
    runner.Run(10);
    EXPECT_EQ(animator.CurrentState(), "Die");
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"Dead"});
}

TEST_F(AnimatorTest, EventsFireOncePerPassAndOnEveryLoop)
{
    // The events are given out of time order on purpose; they must be raised by time. After 2.5 s
    // there have been two full passes and half a third, which gives 3 + 3 + 2 = 8 events. At each
    // loop point End comes before the next Start.
    animator.AddState("Shoot",
                      Clip("shoot", 1.0f, true, {{1.0f, "End"}, {0.0f, "Start"}, {0.25f, "OnAnimAct"}}));
    animator.AddState("Attack", Clip("attack", 1.0f, false, {{0.25f, "KillPlayer"}, {1.0f, "End"}}));
    animator.Play("Shoot");
    runner.Run(20); // 2.5 s
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "OnAnimAct", "End", "Start", "OnAnimAct", "End",
                                                "Start", "OnAnimAct"}));
    events.clear();
    animator.Play("Attack");
    // Three seconds on a 1 s clip that does not loop: each event is raised once, the one at the
    // very end included.
    runner.Run(24);
    EXPECT_EQ(events, (std::vector<std::string>{"KillPlayer", "End"}));
}

TEST_F(AnimatorTest, AFastAnimatorRaisesEveryLoopItPasses)
{
    animator.AddState("Spin", Clip("spin", 0.25f, true, {{0.125f, "Tick"}}));
    animator.Play("Spin");
    // One frame advances 0.125 x 4 = 0.5 s, two passes of the 0.25 s clip, so two frames raise
    // four ticks. None may be lost although the clip time after a frame is back at a loop point.
    animator.speed = 4.0f; // 0.5 s of clip per frame: two loops
    runner.Run(2);
    EXPECT_EQ(events, std::vector<std::string>(4, "Tick"));
}

TEST_F(AnimatorTest, AnEventAtTimeZeroFiresOnEnteringTheState)
{
    animator.AddState("Jump", Clip("jump", 1.0f, false, {{0.0f, "Takeoff"}}));
    animator.AddTriggerTransition("Jump", "Jump");
    // Adding the state and its transition raises nothing while Idle is still playing.
    runner.Run(2);
    EXPECT_TRUE(events.empty());
    animator.SetTrigger("Jump");
    runner.Run(1);
    EXPECT_EQ(events, std::vector<std::string>{"Takeoff"});
    // Runs 1.25 s more, past the clip's end, to show that holding there does not raise the event
    // at zero again.
    runner.Run(10);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(AnimatorTest, TimeScaleZeroStopsIt)
{
    animator.AddState("Walk", Clip("walk", 1.0f, true, {{0.25f, "Step"}}));
    animator.Play("Walk");
    runner.Run(1);
    Time::SetTimeScale(0.0f);
    // Set while time stands still: the trigger is kept but not acted on, and Walk stays at 0.125
    // s, short of its step at 0.25 s.
    animator.SetTrigger("Slash");
    runner.Run(10);
    EXPECT_EQ(animator.CurrentState(), "Walk");
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.125f);
    EXPECT_TRUE(events.empty());
    Time::SetTimeScale(0.5f); // slow motion: half the frame time
    runner.Run(1);
    EXPECT_EQ(animator.CurrentState(), "Slash");
    // The waiting trigger is taken in the first frame that moves, which adds 0.125 x 0.5 = 0.0625
    // s to the new state.
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.0625f);
}

TEST_F(AnimatorTest, ADisabledAnimatorKeepsItsParametersAndDoesNothing)
{
    animator.AddState("Walk", Clip("walk", 1.0f, true, {{0.0f, "Start"}, {0.25f, "Step"}}));
    animator.Play("Walk");
    // Disabled before a frame has run, so the event at time zero is still to come. The empty list
    // below shows that Play itself does not raise it.
    animator.SetEnabled(false);
    animator.SetTrigger("Slash");
    animator.SetFloat("Forward", 0.9f);
    runner.Run(10);
    EXPECT_EQ(animator.CurrentState(), "Walk");
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(animator.IsTriggerSet("Slash"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Forward"), 0.9f);
    // A float that was never set reads as 0.
    EXPECT_FLOAT_EQ(animator.GetFloat("Jump"), 0.0f);
    // The trigger set while disabled was kept, so the first enabled frame goes to Slash.
    animator.SetEnabled(true);
    runner.Run(1);
    EXPECT_EQ(animator.CurrentState(), "Slash");
}

TEST_F(AnimatorTest, PlayJumpsAtOnceAndIgnoresUnknownStates)
{
    animator.SetTrigger("Slash");
    runner.Run(2);
    animator.Play("Idle");
    // No frame is run between Play and this check: the state and its time change inside the call.
    // An unknown name leaves the state alone and is reported with a warning.
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.0f);
    LogCapture log;
    animator.Play("Fly");
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Fly\""), 1);
}

// Events at 1/16 s and 1/10 s: both are passed in the first 1/8 s frame.
class AnimatorListenerSafety : public AnimatorTest, public ::testing::WithParamInterface<bool>
{
};

// Destroys the object from inside the call that is raising its events, at once or at the end of
// the frame. The animator must notice this before it touches its own members or goes on to the
// next listener.
TEST_P(AnimatorListenerSafety, AListenerMayDestroyTheAnimatorsObject)
{
    const bool immediate = GetParam();
    // Removes the fixture's recorder, so that the list holds just the entries of the two listeners
    // below.
    animator.OnAnimationEvent.Clear();
    animator.AddState("Hit", Clip("hit", 1.0f, true, {{0.0625f, "First"}, {0.1f, "Second"}}));
    animator.Play("Hit");
    // The raw pointer cannot tell that the object is gone; the weak handle turns false.
    Weak<SceneObject> handle = body->Handle();
    animator.OnAnimationEvent.Add(
        [&](const std::string& name)
        {
            events.push_back("destroy on " + name);
            // In the deferred case this listener runs for both events, so Destroy is called twice
            // on the same object within one frame.
            if (immediate)
                world.DestroyImmediate(body);
            else
                world.Destroy(body);
        });
    animator.OnAnimationEvent.Add([&](const std::string& name) { events.push_back("later " + name); });
    // From here on the immediate case must not use body or animator; the checks look at the handle
    // and the list.
    runner.Run(3);
    EXPECT_FALSE(handle);
    if (immediate) // nothing more is raised: not the other listener, not the second event
        EXPECT_EQ(events, std::vector<std::string>{"destroy on First"});
    else // gone at the end of the frame: the frame's events still arrive
        EXPECT_EQ(events, (std::vector<std::string>{"destroy on First", "later First", "destroy on Second",
                                                    "later Second"}));
}

// Runs the test for false and true, and names the two by what they do instead of by number.
INSTANTIATE_TEST_SUITE_P(ImmediateOrDeferred, AnimatorListenerSafety, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return std::string(info.param ? "Immediate" : "Deferred"); });

// Both events lie within the first 0.125 s frame, so disabling on the first must stop the second
// in that same frame. The first is still recorded, because the fixture's listener runs before this
// one.
TEST_F(AnimatorTest, AListenerThatDisablesTheAnimatorStopsTheRest)
{
    animator.AddState("Hit", Clip("hit", 1.0f, true, {{0.0625f, "KillPlayer"}, {0.1f, "Second"}}));
    animator.Play("Hit");
    animator.OnAnimationEvent.Add(
        [&](const std::string& name)
        {
            if (name == "KillPlayer")
                animator.SetEnabled(false); // a ragdoll takes over
        });
    runner.Run(3);
    EXPECT_EQ(events, std::vector<std::string>{"KillPlayer"});
}

TEST_F(AnimatorTest, BadClipsAreReportedWhenAdded)
{
    LogCapture log;
    // The event lies 0.25 s past the end of the clip. The state is still added, with a warning
    // that names the event, its time and the clip.
    animator.AddState("Late", Clip("late", 0.5f, false, {{0.75f, "KillPlayer"}}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"KillPlayer\" at 0.75 s is outside clip \"late\""), 1);
    animator.AddState("Empty", Clip("empty", 0.0f, true));
    EXPECT_EQ(log.Count(LogLevel::Warning, "clip \"empty\" has length 0"), 1);
    animator.AddState("Lost", Clip("lost", 0.25f, false), "Nowhere");

    animator.Play("Late"); // the late event still comes, at the clip's end
    // Four frames are 0.5 s, just the clip's length, so the late event is raised at the end and
    // not at 0.75 s.
    runner.Run(4);
    EXPECT_EQ(events, std::vector<std::string>{"KillPlayer"});
    animator.Play("Lost");
    // Six frames are 0.75 s, three times the clip's length. With no state to go to the animator
    // stays in Lost, and the bad exit is reported once, not on each frame after the end.
    runner.Run(6);
    EXPECT_EQ(animator.CurrentState(), "Lost");
    EXPECT_EQ(log.Count(LogLevel::Warning, "exits to \"Nowhere\""), 1);
}

} // namespace
