/*
 * Runs coroutines frame by frame through a HeadlessRunner with a step of 0.1 and checks when they
 * resume, in what order, and what ends them. A component starts each routine, which runs at once
 * up to its first co_await and goes on in later frames. Routines report through pointers to the
 * test's locals, so those locals must outlive them. The world's routine count shows whether
 * finished, failed and stopped routines are really gone.
 */
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

namespace
{
struct Owner : Component
{
};

Routine WaitThenMark(double seconds, bool real, double* firedAt)
{
    if (real)
        co_await WaitForSecondsRealtime{seconds};
    else
        co_await WaitForSeconds{seconds};
    *firedAt = Time::UnscaledNow();
}

// Has no end of its own: it runs until it or its owner is stopped. It counts before it waits, so
// starting it already adds one.
Routine CountFrames(int* count)
{
    while (true)
    {
        ++*count;
        co_await NextFrame{};
    }
}

Routine Child(std::vector<std::string>* log)
{
    log->push_back("child start");
    co_await NextFrame{};
    log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log)
{
    log->push_back("parent start");
    // Awaiting a Routine starts the child straight away, and the parent resumes in the same frame
    // in which the child ends.
    co_await Child(log);
    log->push_back("parent end");
}

Routine Throws()
{
    // Moves the throw into a later frame, so that it comes up while the runner resumes the routine
    // and not inside StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

class RoutineTest : public ::testing::Test
{
protected:
    // Declared first because the runner and the owner are both made from it; members are destroyed
    // in reverse, so the world also outlives the runner.
    World world;
    HeadlessRunner runner{world, 0.1};
    Owner* owner = world.CreateObject("Owner")->AddComponent<Owner>();
};
} // namespace

TEST_F(RoutineTest, ScaledWaitsStretchWithTimeScaleAndRealWaitsDoNot)
{
    struct Case
    {
        float scale;
        bool real;
        double expectedRealSeconds;
    };
    // A scaled wait lasts its seconds divided by the scale: 2.0 / 0.5 = 4.0 real seconds. Scale 0
    // appears only with a real wait, since a scaled one would never end.
    for (const Case& c :
         {Case{1.0f, false, 2.0}, Case{0.5f, false, 4.0}, Case{0.0f, true, 2.0}, Case{0.5f, true, 2.0}})
    {
        World w;
        HeadlessRunner r(w, 0.1);
        auto* o = w.CreateObject("O")->AddComponent<Owner>();
        Time::SetTimeScale(c.scale);
        // Negative means not fired yet. RunUntil below stops once the routine has written a time,
        // and its limit of 200 makes a wait that never ends fail the check instead of hanging the
        // test.
        double firedAt = -1;
        const double start = Time::UnscaledNow();
        o->StartRoutine(WaitThenMark(2.0, c.real, &firedAt));
        r.RunUntil([&] { return firedAt >= 0; }, 200);
        EXPECT_NEAR(firedAt - start, c.expectedRealSeconds, 1e-6)
            << "scale " << c.scale << " real " << c.real;
    }
}

TEST_F(RoutineTest, PausedTimeNeverFiresAScaledWait)
{
    Time::SetTimeScale(0.0f);
    double firedAt = -1;
    owner->StartRoutine(WaitThenMark(0.5, false, &firedAt));
    runner.Run(100);
    EXPECT_LT(firedAt, 0);
}

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrameAndStopsWithItsOwner)
{
    int count = 0;
    RoutineHandle h = owner->StartRoutine(CountFrames(&count));
    EXPECT_EQ(count, 1);
    // One count from the start plus one for each of the three frames makes 4.
    runner.Run(3);
    EXPECT_EQ(count, 4);
    owner->SetEnabled(false);
    runner.Run(3);
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(world.Routines().IsRunning(h));

    // Enabling the owner again does not revive the old routine. The new one counts once at its
    // start, 4 + 1 = 5, and is stopped before it sees a frame.
    owner->SetEnabled(true);
    h = owner->StartRoutine(CountFrames(&count));
    owner->StopRoutine(h);
    runner.Run(2);
    EXPECT_EQ(count, 5);

    owner->StartRoutine(CountFrames(&count));
    world.Destroy(&owner->GetSceneObject());
    runner.Run(2);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, NestedRoutineRunsToCompletionBeforeItsParentGoesOn)
{
    std::vector<std::string> log;
    owner->StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    runner.Run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, ConditionWaitAndAnErrorEndOnlyThatRoutine)
{
    bool flag = false;
    bool done = false;
    // The pointers are parameters and not captures: a coroutine keeps copies of its parameters in
    // its own frame, while captures stay in the lambda object and are lost if that goes first.
    auto waiter = [](bool* f, bool* d) -> Routine
    {
        co_await WaitUntil{[f] { return *f; }};
        *d = true;
    };
    owner->StartRoutine(waiter(&flag, &done));
    LogCapture capture;
    owner->StartRoutine(Throws());
    // Throws fails in the first of these frames. The waiter started before it has to stay alive
    // through all three and still notice the flag afterwards.
    runner.Run(3);
    EXPECT_FALSE(done);
    EXPECT_EQ(capture.Count(LogLevel::Error, "boom"), 1);
    flag = true;
    runner.Run(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsOwner)
{
    // Filled only when StartRoutine returns, by which time the routine has already begun. It
    // therefore gets the address, and waits a frame before reading the handle.
    RoutineHandle self;
    auto stopsItself = [](RoutineHandle* h, Owner* o) -> Routine
    {
        co_await NextFrame{};
        o->StopRoutine(*h);
        co_await NextFrame{}; // never resumed
        ADD_FAILURE() << "resumed after stopping itself";
    };
    self = owner->StartRoutine(stopsItself(&self, owner));
    runner.Run(3);
    EXPECT_EQ(world.Routines().Count(), 0u);

    auto destroysOwner = [](World* w, SceneObject* o) -> Routine
    {
        co_await NextFrame{};
        // Destroys the owner from inside a routine that the owner started, so the routine's own
        // state must last until it has finished executing.
        w->DestroyImmediate(o);
    };
    owner->StartRoutine(destroysOwner(&world, &owner->GetSceneObject()));
    runner.Run(2);
    EXPECT_EQ(world.Routines().Count(), 0u);
}
