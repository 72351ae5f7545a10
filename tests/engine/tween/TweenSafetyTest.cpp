// Tweens against destroyed targets, changes made from inside callbacks, and handles that outlive
// their tweens and their world.
#include "TweenFixture.h"

#include "engine/core/Log.h"

#include <memory>

using namespace engine;

namespace
{
// Adds nothing of its own: it gives these tests a suite name over the shared fixture, whose world,
// tweens, runner and call record they use. One runner frame is 0.1 s.
class TweenSafety : public tweentest::TweenFixture
{
};

struct Counter : Component
{
    float value = 0.0f;
};

TEST_F(TweenSafety, ADestroyedTargetKillsItsTweenSilently)
{
    Tween tween = tweens.Move(transform, glm::vec3(5), 1.0f)
                      .OnUpdate(Record("update"))
                      .OnComplete(Record("complete"))
                      .OnKill(Record("kill"));
    runner.Run(2);
    calls.clear();
    world.Destroy(object); // gone at the end of this frame
    runner.Run(1);
    EXPECT_EQ(calls, std::vector<std::string>{"update"});
    // Twenty more frames take the clock well past the 1 s duration, so a tween that had survived
    // its target would have completed by now.
    runner.Run(20);
    EXPECT_EQ(calls, std::vector<std::string>{"update"}); // no complete, no kill: killed silently
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenSafety, ATargetDestroyedAtOnceByAnotherTweensCallbackIsNeverTouched)
{
    SceneObject* victim = world.CreateObject("Victim");
    // Gives null once the victim is gone, so the callback, which runs on each frame, destroys it
    // only once.
    Weak<SceneObject> victimHandle = victim->Handle();
    // Created first, so it steps first and destroys the victim before the victim's tweens step.
    tweens.MoveX(transform, 1.0f, 1.0f)
        .OnUpdate(
            [&]
            {
                if (SceneObject* v = victimHandle.Get())
                    world.DestroyImmediate(v);
            });
    Tween punch = tweens.PunchScale(victim->GetTransform(), glm::vec3(1), 1.0f).OnUpdate(Record("punch"));
    Tween path =
        tweens.Path(victim->GetTransform(), {glm::vec3(1), glm::vec3(2)}, 1.0f).OnUpdate(Record("path"));
    runner.Run(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(punch.IsActive());
    EXPECT_FALSE(path.IsActive());
}

TEST_F(TweenSafety, ALinkedComponentEndsATweenWhoseCallbacksUseIt)
{
    // The tween below works only through lambdas holding this raw pointer, so SetLink has to tell
    // it whose lifetime to follow.
    auto* counter = world.CreateObject("Counter")->AddComponent<Counter>();
    Tween tween = tweens
                      .Value<float>([counter] { return counter->value; },
                                    [counter](const float& v) { counter->value = v; }, 10.0f, 1.0f)
                      .SetLink(WeakOf(counter))
                      .OnComplete([counter] { counter->value = -1.0f; });
    runner.Run(3);
    EXPECT_GT(counter->value, 0.0f);
    // From here on only the tween's handle may be read, not the counter. The ten frames below pass
    // the 1 s end, where OnComplete would write to the counter too.
    world.DestroyImmediate(&counter->GetSceneObject());
    runner.Run(10); // would write into freed memory without the link
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenSafety, KillingFromInsideOnUpdateStopsAtOnce)
{
    // Declared before the tween is made because the lambda captures it by reference. It is filled
    // before the first frame runs, so Kill reaches the right tween.
    Tween tween;
    int updates = 0;
    tween = tweens.MoveX(transform, 10.0f, 1.0f)
                .SetEase(Ease::Linear)
                .OnUpdate(
                    [&]
                    {
                        if (++updates == 3)
                            tween.Kill();
                    })
                .OnComplete(Record("complete"))
                .OnKill(Record("kill"));
    runner.Run(10);
    EXPECT_EQ(updates, 3);
    // Each linear frame adds 10 × 0.1 = 1. The value is written before OnUpdate runs, so the third
    // step's 3 stays although the tween is killed inside it.
    EXPECT_NEAR(transform.Position().x, 3.0f, 1e-4f);
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenSafety, ATweenKilledByAnEarlierOneInTheSameFrameDoesNotStep)
{
    SceneObject* other = world.CreateObject("Other");
    // Still empty when the first lambda captures it, and filled before any frame runs. The first
    // tween steps first, so it kills this one before its first step.
    Tween later;
    tweens.MoveX(transform, 1.0f, 1.0f).OnUpdate([&] { later.Kill(); });
    later = tweens.MoveX(other->GetTransform(), 1.0f, 1.0f).OnUpdate(Record("later"));
    runner.Run(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(other->GetTransform().Position().x, 0.0f);
}

TEST_F(TweenSafety, TweensCreatedInACallbackStartOnTheNextFrame)
{
    Tween second;
    tweens.MoveX(transform, 1.0f, 0.2f)
        .SetEase(Ease::Linear)
        .OnComplete(
            [&] {
                second =
                    tweens.MoveY(transform, 1.0f, 0.2f).SetEase(Ease::Linear).OnStart(Record("second start"));
            });
    // The first tween ends on the second frame and makes the other inside OnComplete. That same
    // frame must not step the new tween, so its start callback is still missing.
    runner.Run(2);
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(transform.Position().y, 0.0f);
    runner.Run(1);
    EXPECT_EQ(calls, std::vector<std::string>{"second start"});
    // One frame is 0.1 s of 0.2 s, half of the way to 1.
    EXPECT_NEAR(transform.Position().y, 0.5f, 1e-4f);
}

TEST_F(TweenSafety, KillAllFromInsideACallbackKillsEveryTweenOnce)
{
    SceneObject* other = world.CreateObject("Other");
    tweens.MoveX(transform, 1.0f, 1.0f).OnUpdate([&] { tweens.KillAll(); }).OnKill(Record("a kill"));
    tweens.MoveX(other->GetTransform(), 1.0f, 1.0f).OnUpdate(Record("b update")).OnKill(Record("b kill"));
    runner.Run(3);
    // The second tween dies before its first step, hence no "b update", and the two extra frames
    // add no further kill.
    EXPECT_EQ(calls, (std::vector<std::string>{"a kill", "b kill"}));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenSafety, HandlesOfEndedTweensDoNothing)
{
    Tween tween = tweens.MoveX(transform, 1.0f, 0.1f);
    runner.Run(1);
    EXPECT_FALSE(tween.IsActive());
    tween.SetLoops(5).SetDelay(1.0f).Play().Restart().OnComplete(Record("complete"));
    tween.Complete();
    tween.Kill(true);
    runner.Run(5);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tween.Duration(), 0.0f);
    EXPECT_FALSE(Tween().IsActive()); // an empty handle as well
}

TEST_F(TweenSafety, HandlesOutliveTheirWorld)
{
    Tween tween;
    {
        World other;
        SceneObject* o = other.CreateObject("O");
        // The Tweens object is a temporary, yet the tween still runs two frames later: its state
        // does not live in that object.
        tween = Tweens(other).Move(o->GetTransform(), glm::vec3(1), 1.0f).OnKill(Record("kill"));
        HeadlessRunner(other, 0.1).Run(2);
        EXPECT_TRUE(tween.IsActive());
    }
    world.MakeCurrent();
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true); // the world and its manager are gone: nothing to do
    EXPECT_TRUE(calls.empty());
}
} // namespace
