/*
 * Drives a runner through its states on a spline: running on it, jumping or falling off it, and
 * coming back after a landing. Each test builds its own world with ground, pads or boxes, starts
 * the runner at a distance along the track and runs frames until a state is reached. While
 * running, the body is kinematic and placed by the spline; in the air it is moved by physics and
 * waits in RunnerPlayerIdleScan until it may snap back. State names, entry counts and recorded
 * jump events show the path taken.
 */
#include "tarvix/Modules/Runner-Module/RunnerTestWorld.h"

#include "Modules/Runner-Module/IRunnerObject.h"
#include "Modules/Runner-Module/RunnerPlayerMove.h"
#include "flow/HCController.h"

#include <gtest/gtest.h>

#include <cmath>

using runnertests::RunnerTestWorld;

namespace
{
constexpr float RUNNER_TEST_TOLERANCE = 0.05f;

// Counts the runners it is handed.
class CountingRunnerObject : public Tarvix::Tech::IRunnerObject
{
public:
    // Public so that a test can tell one contact from a repeated one.
    int interactions = 0;
    void HandleInteraction(Tarvix::Tech::RunnerPlayerController&) override { ++interactions; }
};

// Where the runner is on the spline. Gives -1 if the controller has no move state, so that a test
// fails on a comparison and not on a null pointer.
double RunnerPercent(const RunnerTestWorld& w)
{
    const auto* move = w.runnerController->GetState<Tarvix::Tech::RunnerPlayerMove>();
    return move ? move->CurrentPercent() : -1.0;
}
} // namespace

// Forward at |MoveSpeed| whatever its sign, kinematic, facing along the spline, on its offset.
class RunnerSpeedTest : public ::testing::TestWithParam<float>
{
};

TEST_P(RunnerSpeedTest, RunsForwardAlongTheSplineAtTheAbsoluteSpeed)
{
    RunnerTestWorld w;
    w.AddGround(-10.0f, 100.0f);
    w.runnerController->MoveSpeed = GetParam();
    w.Start(2.0f);
    const float startZ = w.Position().z;
    w.runner.Run(60);
    EXPECT_EQ(w.State(), "RunnerPlayerMove");
    EXPECT_TRUE(w.body->IsKinematic());
    EXPECT_TRUE(w.runnerController->IsTouchingGround());
    // 60 frames are one second, so the distance equals the speed; for -3 it is still 3 units
    // forward.
    EXPECT_NEAR(w.Position().z - startZ, std::abs(GetParam()), 0.15f);
    EXPECT_NEAR(w.Position().y, runnertests::HALF_HEIGHT, RUNNER_TEST_TOLERANCE);
    const glm::vec3 forward = w.runnerObject->GetTransform().Forward();
    EXPECT_NEAR(forward.z, 1.0f, 1e-3f);
}

// The names are spelled out because gtest allows no minus sign or dot in the name of a
// parameterised test.
INSTANTIATE_TEST_SUITE_P(Speeds, RunnerSpeedTest, ::testing::Values(3.0f, -3.0f),
                         [](const ::testing::TestParamInfo<float>& info)
                         { return std::string(info.param < 0.0f ? "Negative" : "Positive"); });

TEST(RunnerPlayerTest, FacesAlongATurningSpline)
{
    RunnerTestWorld w;
    // One unit thick and centred at -0.5, so its top is at height 0, level with the spline.
    w.AddBox("Floor", runnertests::GROUND_LAYER, glm::vec3(0.0f, -0.5f, 0.0f),
             glm::vec3(200.0f, 1.0f, 200.0f), false);
    engine::SplinePoint a, b;
    a.position = glm::vec3(0.0f, 0.0f, 0.0f);
    b.position = glm::vec3(50.0f, 0.0f, 0.0f); // along +X
    // The new points replace the world's own spline before the runner starts on it.
    w.spline->SetPoints({a, b});
    w.spline->Rebuild();
    w.Start(0.0f);
    w.runner.Run(30);
    const glm::vec3 forward = w.runnerObject->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
    EXPECT_GT(w.Position().x, 2.0f);
    EXPECT_NEAR(w.Position().z, 0.0f, RUNNER_TEST_TOLERANCE);
}

// The pad throws the runner over the gap; it lands on the far side and snaps back onto the spline
// at the point nearest to where it came down.
TEST(RunnerPlayerTest, AJumpPadThrowsTheRunnerOverAGapAndItSnapsBackOntoTheSpline)
{
    RunnerTestWorld w;
    w.AddGround(-10.0f, 12.0f);
    w.AddGround(18.0f, 100.0f); // a 6-unit gap
    w.AddJumpPad(10.0f);
    w.Start(0.0f);

    // The idle scan follows the jump state, so one entry here means that the jump has already been
    // made.
    ASSERT_TRUE(w.runner.RunUntil([&] { return w.Entries("RunnerPlayerIdleScan") > 0; }, 240));
    EXPECT_EQ(w.Entries("RunnerPlayerJumpForward"), 1);
    ASSERT_EQ(w.jumps.size(), 1u);
    // any_cast throws if the event carries something other than an int, which also fails the test.
    EXPECT_EQ(std::any_cast<int>(w.jumps[0]), Tarvix::Tech::RunnerPlayerController::JUMP_EVENT_VALUE);
    EXPECT_FALSE(w.body->IsKinematic());
    w.runner.Run(10);
    // Ten frames later it is still rising, so the scan state has not pulled it back to the track.
    EXPECT_GT(w.body->Velocity().y, 0.0f);
    EXPECT_GT(w.Position().y, 1.0f);

    ASSERT_TRUE(w.runner.RunUntil([&] { return w.State() == "RunnerPlayerMove"; }, 300));
    EXPECT_TRUE(w.body->IsKinematic());
    const glm::vec3 landed = w.Position();
    // Past the start of the second stretch of ground, so it did cross the gap.
    EXPECT_GT(landed.z, 18.0f);
    // On the spline: the nearest point of it, plus the offset, and running on from there.
    const engine::SplineSample nearest = w.spline->Project(landed - w.runnerController->PositionOffset());
    // The offset is taken off before projecting, because the runner is carried beside the spline
    // by that much and not on it.
    EXPECT_NEAR(RunnerPercent(w), nearest.percent, 0.01);
    // One more frame of running puts the body itself on the spline's line and height.
    w.runner.Run(1);
    EXPECT_NEAR(w.Position().x, 0.0f, RUNNER_TEST_TOLERANCE);
    EXPECT_NEAR(w.Position().y, runnertests::HALF_HEIGHT, RUNNER_TEST_TOLERANCE);
    w.runner.Run(60);
    EXPECT_EQ(w.State(), "RunnerPlayerMove");
    EXPECT_GT(w.Position().z, landed.z + 5.0f);
}

// Wherever it comes down, ahead of the jump or behind it, it runs on from the nearest spline point.
struct RunnerLandingCase
{
    const char* name;
    glm::vec3 jumpDirection;
    bool landsAhead;
};

class RunnerLandingTest : public ::testing::TestWithParam<RunnerLandingCase>
{
};

TEST_P(RunnerLandingTest, RunsOnFromTheSplinePointNearestToTheLanding)
{
    RunnerTestWorld w;
    // Reaches back to -50 so that the backward jump has ground to land on.
    w.AddGround(-50.0f, 100.0f);
    w.runnerController->JumpDirection = GetParam().jumpDirection;
    w.Start(20.0f);
    w.runner.Run(2);
    const double before = RunnerPercent(w);
    w.runnerController->Jump();
    // The first entry into the move state is the start, the second is the return after the
    // landing.
    ASSERT_TRUE(w.runner.RunUntil([&] { return w.Entries("RunnerPlayerMove") == 2; }, 400));
    const glm::vec3 landed = w.Position();
    const double after = RunnerPercent(w);
    EXPECT_NEAR(after, w.spline->Project(landed - w.runnerController->PositionOffset()).percent, 0.01);
    // The margin of 0.02 is twice the tolerance above, so a landing on the spot counts as neither
    // ahead nor behind.
    if (GetParam().landsAhead)
        EXPECT_GT(after, before + 0.02);
    else
        EXPECT_LT(after, before - 0.02);
}

INSTANTIATE_TEST_SUITE_P(Directions, RunnerLandingTest,
                         ::testing::Values(RunnerLandingCase{"Ahead", glm::vec3(0.0f, 1.0f, 0.0f), true},
                                           RunnerLandingCase{"Behind", glm::vec3(0.0f, 1.0f, -2.5f), false}),
                         [](const ::testing::TestParamInfo<RunnerLandingCase>& info)
                         { return std::string(info.param.name); });

TEST(RunnerPlayerTest, ALandingWithinTheWaitStaysOffTheSplineUntilTheWaitIsOver)
{
    RunnerTestWorld w;
    w.AddGround(-10.0f, 100.0f);
    w.runnerController->JumpForce = 100.0f; // a hop of 0.4 s, 0.2 high
    // Smaller than the height of the hop, so the runner really loses the ground in between.
    w.runnerController->m_GroundCheckRadius = 0.05f;
    w.Start(0.0f);
    w.runnerController->Jump();
    const double jumpedAt = w.world.GetTime().time;
    // The first 0.1 s are skipped, as the ground may still be in reach right after the push.
    ASSERT_TRUE(w.runner.RunUntil(
        [&] { return w.runnerController->IsTouchingGround() && w.world.GetTime().time - jumpedAt > 0.1; },
        60));
    // Touching down before the wait is over is the point of the test: the runner stands on the
    // ground and still scans.
    EXPECT_LT(w.world.GetTime().time - jumpedAt, 0.45);
    EXPECT_EQ(w.State(), "RunnerPlayerIdleScan");
    ASSERT_TRUE(w.runner.RunUntil([&] { return w.State() == "RunnerPlayerMove"; }, 60));
    // Contact alone did not bring it back; the time since the jump had to pass
    // IdleScanGroundAfter.
    EXPECT_GT(w.world.GetTime().time - jumpedAt, w.runnerController->IdleScanGroundAfter);
}

TEST(RunnerPlayerTest, AJumpInTheAirPushesAgainAndRestartsTheWait)
{
    RunnerTestWorld w;
    w.AddGround(-10.0f, 100.0f);
    w.Start(0.0f);
    w.runnerController->Jump();
    w.runner.Run(20);
    // Taken just before the second push, to show that this push adds to what is left of the first.
    const float risingBefore = w.body->Velocity().y;
    w.runnerController->Jump();
    w.runner.Run(2);
    EXPECT_EQ(w.Entries("RunnerPlayerJumpForward"), 2);
    EXPECT_EQ(w.jumps.size(), 2u);
    EXPECT_GT(w.body->Velocity().y, risingBefore + 4.0f);
    EXPECT_EQ(w.State(), "RunnerPlayerIdleScan");
    // Without a restart the time would also include the 20 frames before the second jump, about a
    // third of a second.
    EXPECT_LT(w.runnerController->TimeInCurrentState(), 0.1f);
}

TEST(RunnerPlayerTest, RunningOverAGapWithoutAPadIsAFall)
{
    RunnerTestWorld w;
    w.AddGround(-10.0f, 6.0f);
    w.AddGround(30.0f, 100.0f);
    w.Start(0.0f);
    // Leaving the ground without a jump goes straight to the scan state, and no jump event is
    // sent.
    ASSERT_TRUE(w.runner.RunUntil([&] { return w.State() == "RunnerPlayerIdleScan"; }, 120));
    EXPECT_FALSE(w.body->IsKinematic());
    EXPECT_NEAR(w.body->Velocity().z, w.runnerController->MoveSpeed, 0.5f); // it keeps its speed
    EXPECT_TRUE(w.jumps.empty());
    // Two more seconds of falling: with no ground in reach it must stay in the scan state and not
    // return to the spline.
    w.runner.Run(120);
    EXPECT_EQ(w.State(), "RunnerPlayerIdleScan");
    EXPECT_LT(w.Position().y, -5.0f);
}

TEST(RunnerPlayerTest, OnlyRunnerObjectsOnTheRunnerObjectLayersAreHandedTheRunner)
{
    RunnerTestWorld w;
    w.AddGround(-10.0f, 100.0f);
    // Three boxes lie across the track: the right layer with a handler, a handler on another
    // layer, and the right layer without a handler.
    auto* counted = w.AddBox("Counted", runnertests::RUNNER_OBJECT_LAYER, glm::vec3(0.0f, 0.5f, 4.0f),
                             glm::vec3(4.0f, 1.0f, 0.5f), true)
                        ->AddComponent<CountingRunnerObject>();
    auto* otherLayer =
        w.AddBox("OtherLayer", 0, glm::vec3(0.0f, 0.5f, 8.0f), glm::vec3(4.0f, 1.0f, 0.5f), true)
            ->AddComponent<CountingRunnerObject>();
    w.AddBox("Plain", runnertests::RUNNER_OBJECT_LAYER, glm::vec3(0.0f, 0.5f, 12.0f),
             glm::vec3(4.0f, 1.0f, 0.5f), true);
    w.Start(0.0f);
    w.runner.Run(180);
    // Exactly one call, although the runner takes several frames to pass through the box.
    EXPECT_EQ(counted->interactions, 1);
    EXPECT_EQ(otherLayer->interactions, 0);
    EXPECT_EQ(w.State(), "RunnerPlayerMove"); // the plain one did nothing
    EXPECT_GT(w.Position().z, 14.0f);
}

TEST(RunnerPlayerTest, ADisabledRunnerReactsToNothing)
{
    RunnerTestWorld w;
    w.AddGround(-10.0f, 100.0f);
    w.AddJumpPad(5.0f);
    w.Start(0.0f);
    w.runnerController->SetEnabled(false);
    // Put there by hand, because a disabled runner does not get to the pad by running.
    w.runnerObject->GetTransform().SetPosition(
        glm::vec3(0.0f, runnertests::HALF_HEIGHT, 5.0f)); // onto the pad
    w.runner.Run(30);
    EXPECT_TRUE(w.jumps.empty());
    EXPECT_EQ(w.Entries("RunnerPlayerJumpForward"), 0);
    EXPECT_FLOAT_EQ(w.Position().z, 5.0f); // and it runs no more
}

TEST(RunnerPlayerTest, LocalConstraintsKeepOnlyTheVelocityAlongTheBodysUp)
{
    RunnerTestWorld w;
    w.AddGround(-10.0f, 100.0f);
    w.Start(0.0f);
    // Taken off the spline's control, so that the velocity set below belongs to a free body.
    w.body->SetKinematic(false);
    w.runner.Run(1);
    // Tilted 90 degrees about Z: its up is world -X.
    w.runnerObject->GetTransform().SetRotation(
        glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    // Up is (-1, 0, 0), so the part along it is -3, and -3 times up gives (3, 0, 0). The 4 and the
    // 5 lie across it and must go.
    w.body->SetVelocity(glm::vec3(3.0f, 4.0f, 5.0f));
    w.runnerController->ApplyLocalConstrains();
    const glm::vec3 v = w.body->Velocity();
    EXPECT_NEAR(v.x, 3.0f, 1e-3f);
    EXPECT_NEAR(v.y, 0.0f, 1e-3f);
    EXPECT_NEAR(v.z, 0.0f, 1e-3f);
}

TEST(RunnerPlayerTest, WithoutASplineOfItsOwnTheRunnerTakesTheControllersLevelSpline)
{
    RunnerTestWorld w;
    w.AddGround(-10.0f, 100.0f);
    auto* controller = w.world.CreateObject("HCController")->AddComponent<Tarvix::Tech::HCController>();
    controller->LevelSpline = engine::WeakOf(w.spline);
    // Cleared before Start, so the level spline of the controller is the only one left to find.
    w.runnerController->SetSpline(nullptr);
    w.Start(3.0f);
    EXPECT_EQ(w.runnerController->Spline(), w.spline);
    w.runner.Run(30);
    EXPECT_GT(w.Position().z, 5.0f);
}
