// Sequences: where appended, joined and inserted tweens play, callback order, loops and ownership.
#include "TweenFixture.h"

#include "engine/core/Log.h"

using namespace engine;
using tweentest::ExpectNear;

namespace
{
class SequenceTest : public tweentest::TweenFixture
{
protected:
    // Linear easing makes the expected positions plain fractions of the elapsed time.
    Tween Linear(Tween t) { return t.SetEase(Ease::Linear); }
};

// Append starts where the timeline ends, Join starts together with the tween appended last, and
// Insert takes an absolute time without moving the others. The duration is the latest end, 1.5 s.
TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnTheTimeline)
{
    Sequence s = tweens.CreateSequence();
    s.Append(Linear(tweens.MoveX(transform, 1.0f, 1.0f)));       // 0 … 1
    s.Join(Linear(tweens.MoveY(transform, 1.0f, 0.5f)));         // 0 … 0.5
    s.Append(Linear(tweens.MoveZ(transform, 1.0f, 0.5f)));       // 1 … 1.5
    s.Insert(0.3f, Linear(tweens.Scale(transform, 3.0f, 0.2f))); // 0.3 … 0.5
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);

    // At 0.4 s x has done 0.4 of its second, y 0.4 / 0.5 = 0.8, and the scale is half way from 1
    // to 3. Eight frames later, at 1.2 s, z has done 0.2 / 0.5 = 0.4.
    runner.Run(4);
    ExpectNear(transform.Position(), glm::vec3(0.4f, 0.8f, 0.0f));
    ExpectNear(transform.LocalScale(), glm::vec3(2.0f));
    runner.Run(8);
    ExpectNear(transform.Position(), glm::vec3(1.0f, 1.0f, 0.4f));
    ExpectNear(transform.LocalScale(), glm::vec3(3.0f));
    runner.Run(3);
    EXPECT_EQ(transform.Position(), glm::vec3(1.0f));
    EXPECT_FALSE(s.IsActive());
}

// C was added after B but plays from 0.05 to 0.07, inside A, so its callbacks come first. A's end,
// c1 and B's start all fall at 0.1 and keep the order in which they were added.
TEST_F(SequenceTest, CallbacksRunInTimelineOrderEvenWithinOneFrame)
{
    Sequence s = tweens.CreateSequence();
    s.Append(tweens.MoveX(transform, 1.0f, 0.1f).OnStart(Record("A start")).OnComplete(Record("A done")));
    s.AppendCallback(Record("c1"));
    s.Append(tweens.MoveY(transform, 1.0f, 0.1f).OnStart(Record("B start")).OnComplete(Record("B done")));
    s.Insert(0.05f,
             tweens.Scale(transform, 2.0f, 0.02f).OnStart(Record("C start")).OnComplete(Record("C done")));
    s.AppendCallback(Record("c2"));
    s.OnComplete(Record("sequence done"));

    // Uses its own runner because the fixture's 0.1 s frames would split the 0.2 s timeline.
    HeadlessRunner(world, 0.25).Run(1); // one frame covers the whole timeline
    const std::vector<std::string> expected = {"A start", "C start", "C done", "A done",       "c1",
                                               "B start", "B done",  "c2",     "sequence done"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(transform.Position(), glm::vec3(1, 1, 0));
}

// One loop takes 0.4 s, so three end on frame 12. At each loop boundary "end" of the old loop must
// run before "begin" of the new one.
TEST_F(SequenceTest, RestartLoopsRewindEveryTweenAndRepeatCallbacks)
{
    Sequence s = tweens.CreateSequence();
    s.InsertCallback(0.0f, Record("begin"));
    s.Append(Linear(tweens.MoveX(transform, 1.0f, 0.2f)));
    s.Append(Linear(tweens.MoveY(transform, 1.0f, 0.2f)));
    s.AppendCallback(Record("end"));
    s.SetLoops(3);
    runner.Run(5); // 0.1 into the second loop: y is back at its start
    ExpectNear(transform.Position(), glm::vec3(0.5f, 0.0f, 0.0f));
    runner.Run(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end", "begin", "end", "begin", "end"}));
    EXPECT_EQ(transform.Position(), glm::vec3(1, 1, 0));
}

TEST_F(SequenceTest, APulseOfTwoScalesRepeats)
{
    Sequence s = tweens.CreateSequence();
    s.Append(Linear(tweens.Scale(transform, glm::vec3(1.2f, 1.2f, 0.0f), 0.2f)));
    s.Append(Linear(tweens.Scale(transform, glm::vec3(0.8f, 0.8f, 0.0f), 0.2f)));
    s.SetLoops(1000);
    // At 0.5 s the first tween is half way through its second run: from 1 to 1.2 gives 1.1, and z
    // from 1 to 0 gives 0.5. Starting instead from where the first loop ended, (0.8, 0.8, 0),
    // would give 1.0 and 0.
    runner.Run(5); // second loop, half way up again from the first tween's own start
    ExpectNear(transform.LocalScale(), glm::vec3(1.1f, 1.1f, 0.5f));
    runner.Run(1);
    ExpectNear(transform.LocalScale(), glm::vec3(1.2f, 1.2f, 0.0f));
}

// The second loop runs the 0.4 s timeline in reverse: 0.5 s elapsed is timeline time 0.3, with y
// half way, and 0.7 s is time 0.1, with x half way and y back at 0.
TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards)
{
    Sequence s = tweens.CreateSequence();
    s.Append(Linear(tweens.MoveX(transform, 1.0f, 0.2f)));
    s.Append(Linear(tweens.MoveY(transform, 1.0f, 0.2f)).OnComplete(Record("y done")));
    s.SetLoops(2, LoopType::Yoyo);
    runner.Run(4);
    EXPECT_EQ(transform.Position(), glm::vec3(1, 1, 0));
    runner.Run(1);
    ExpectNear(transform.Position(), glm::vec3(1.0f, 0.5f, 0.0f));
    runner.Run(2);
    ExpectNear(transform.Position(), glm::vec3(0.5f, 0.0f, 0.0f));
    runner.Run(1);
    EXPECT_EQ(transform.Position(), glm::vec3(0));
    EXPECT_EQ(calls, std::vector<std::string>{"y done"}); // playing back runs no callbacks
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, DelaysAndLoopsOfPlacedTweensCountInside)
{
    Sequence s = tweens.CreateSequence();
    s.Append(Linear(tweens.MoveX(transform, 1.0f, 0.1f)).SetDelay(0.1f).SetLoops(2));
    s.AppendCallback(Record("after"));
    // The delay counts once, not per loop: 0.1 + 2 * 0.1 = 0.3.
    EXPECT_FLOAT_EQ(s.Duration(), 0.3f);
    runner.Run(2);
    // 0.2 s is exactly the end of the first loop. The target shows that loop's end value there,
    // not the start of the next.
    EXPECT_EQ(transform.Position().x, 1.0f);
    EXPECT_TRUE(calls.empty());
    runner.Run(1);
    EXPECT_EQ(calls, std::vector<std::string>{"after"});
}

TEST_F(SequenceTest, NestedSequencesKeepTheirTimes)
{
    Sequence inner = tweens.CreateSequence();
    inner.Append(Linear(tweens.MoveX(transform, 1.0f, 0.2f)));
    inner.Append(Linear(tweens.MoveY(transform, 1.0f, 0.2f)).OnStart(Record("inner second")));
    Sequence outer = tweens.CreateSequence();
    outer.AppendInterval(0.1f).Append(inner);
    EXPECT_EQ(tweens.ActiveCount(), 1); // placed tweens and sequences no longer run on their own
    // The interval shifts the inner sequence by 0.1 s, so 0.2 s outside is 0.1 s inside, with x
    // half way. One frame later the inner second tween starts and reports it.
    runner.Run(2);
    ExpectNear(transform.Position(), glm::vec3(0.5f, 0.0f, 0.0f));
    runner.Run(1);
    EXPECT_EQ(calls, std::vector<std::string>{"inner second"});
    runner.Run(2);
    EXPECT_EQ(transform.Position(), glm::vec3(1, 1, 0));
    EXPECT_FALSE(outer.IsActive());
}

// The parts are killed before the sequence itself, so the move's OnKill runs first. The handle to
// a placed tween can still be asked for its state.
TEST_F(SequenceTest, KillingASequenceKillsItsTweens)
{
    Sequence s = tweens.CreateSequence();
    Tween move = tweens.MoveX(transform, 1.0f, 1.0f).OnKill(Record("move kill"));
    s.Append(move).OnKill(Record("sequence kill"));
    runner.Run(3);
    s.Kill();
    // Read after the kill, so the next five frames would reveal a move that is still running.
    const float x = transform.Position().x;
    runner.Run(5);
    EXPECT_EQ(transform.Position().x, x);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"move kill", "sequence kill"}));
}

// `other` is destroyed at 0.2 s, while the first tween is still moving a living target. That
// already ends the sequence, and neither OnComplete nor OnKill runs. The ten further frames go
// past its full 1 s.
TEST_F(SequenceTest, ADestroyedTargetOfOnePartEndsTheWholeSequenceSilently)
{
    SceneObject* other = world.CreateObject("Other");
    Sequence s = tweens.CreateSequence();
    s.Append(tweens.MoveX(transform, 1.0f, 0.5f));
    s.Append(tweens.MoveX(other->GetTransform(), 1.0f, 0.5f));
    s.OnComplete(Record("complete")).OnKill(Record("kill"));
    runner.Run(2);
    world.Destroy(other);
    runner.Run(10);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(calls.empty());
}

TEST_F(SequenceTest, RefusesTweensItCannotOwnWithAWarning)
{
    // Created before the first refused call, so that all the warnings are counted.
    LogCapture log;
    Tween running = tweens.MoveX(transform, 1.0f, 1.0f);
    runner.Run(1);
    Sequence s = tweens.CreateSequence();
    s.Append(running); // already started on its own
    Tween placed = tweens.MoveY(transform, 1.0f, 0.1f);
    s.Append(placed).Append(placed); // the second time it belongs to the sequence already
    s.Append(s);                     // itself
    s.Append(tweens.MoveZ(transform, 1.0f, 0.1f).SetLoops(-1)); // endless: cut to one loop
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    // Only two tweens count towards the timeline: `placed` once with 0.1 s, and the endless one
    // cut to a single loop of 0.1 s.
    EXPECT_FLOAT_EQ(s.Duration(), 0.2f);
    runner.Run(1);
    s.AppendInterval(1.0f); // started: the timeline is fixed
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
    EXPECT_FLOAT_EQ(s.Duration(), 0.2f);
    EXPECT_TRUE(running.IsPlaying()); // still runs on its own
}
} // namespace
