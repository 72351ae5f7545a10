// The runner built from the shipped templates on a one-piece track, set off by OnGameStart as the
// start button does: each way a run ends is told once on the bus, with the cause the fail screen shows.
#include "support/ManagerHost.h"

#include "Modules/Runner-Module/MoveOnPath.h"
#include "Modules/Runner-Module/RunnerPlayerController.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixTypes.h"
#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/spline/Spline.h"
#include "game/runner/RunnerOutcome.h"
#include "game/runner/RunnerTemplates.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

using namespace Tarvix::Tech;

namespace
{
struct RunnerOutcomeCounter
{
    int count = 0;
    void On(const std::any&) { ++count; }
};

// A straight track 40 long; what each case adds decides how the run ends.
game::RunnerPiece TrackPiece()
{
    game::RunnerPiece piece;
    piece.name = "Track";
    piece.splinePoints = {{0, 0, 0}, {0, 0, 20}, {0, 0, 40}};
    return piece;
}

struct RunnerEnding
{
    const char* name;
    game::RunnerPiece piece;
    bool won;
    std::string cause;
};

RunnerEnding Fall()
{
    game::RunnerPiece piece = TrackPiece();
    piece.ground = {{{0, -0.5f, 5}, {6, 1, 10}}, {{0, -0.5f, 35}, {6, 1, 10}}}; // nothing from 10 to 30
    return {"FallIntoAGap", piece, false, game::RunnerOutcome::FELL};
}

RunnerEnding Block()
{
    game::RunnerPiece piece = TrackPiece();
    piece.ground = {{{0, -0.5f, 20}, {6, 1, 40}}};
    // Parked across the line: its path only nudges it there and back.
    piece.movers = {{game::RunnerHazardKind::Block, {0, 0, 12}, {{0.1f, 0, 12}, {0, 0, 12}}, 1.0f, true}};
    return {"HitByABlock", piece, false, "Hit by a sliding block"};
}

RunnerEnding Finish()
{
    game::RunnerPiece piece = TrackPiece();
    piece.ground = {{{0, -0.5f, 20}, {6, 1, 40}}};
    piece.finish = glm::vec3(0, 0, 15);
    return {"ReachTheFinish", piece, true, ""};
}

class RunnerEndingTest : public ::testing::TestWithParam<RunnerEnding>
{
};
} // namespace

TEST_P(RunnerEndingTest, IsToldOnceWithItsCause)
{
    RegisterSdkTypes();
    tests::TempDir dir;
    engine::World world;
    world.MakeCurrent();
    engine::HeadlessRunner runner(world, 1.0 / 60.0);
    tests::ManagerHost host(world, dir.Path());
    auto* events = host.Add<EventManager>("EventManager");
    host.Finish();
    RunnerOutcomeCounter dead, won;
    events->StartListening(Bindings::Events::OnPlayerDead, TarvixEvent::Of(&dead, &RunnerOutcomeCounter::On));
    events->StartListening(Bindings::Events::OnPlayerWon, TarvixEvent::Of(&won, &RunnerOutcomeCounter::On));

    engine::SceneObject* piece = nullptr;
    engine::SceneObject* runnerObject = nullptr;
    {
        engine::World::SpawnBatch batch(world);
        piece = game::BuildRunnerPiece(GetParam().piece, nullptr);
        runnerObject = game::BuildRunnerCharacter(world, {0, 0, 2});
    }
    auto* controller = runnerObject->GetComponent<RunnerPlayerController>();
    controller->SetSpline(piece->GetComponent<engine::Spline>());
    auto* outcome = runnerObject->GetComponent<game::RunnerOutcome>();
    runner.Run(30);
    EXPECT_FALSE(controller->Enabled()) << "the runner sets off before the start";
    EXPECT_FLOAT_EQ(runnerObject->GetTransform().Position().z, 2.0f);

    events->TriggerEvent(Bindings::Events::OnGameStart);
    ASSERT_TRUE(runner.RunUntil([&] { return outcome->IsOver(); }, 60 * 10));
    runner.Run(120); // nothing more happens to a run that has ended
    EXPECT_EQ(won.count, GetParam().won ? 1 : 0);
    EXPECT_EQ(dead.count, GetParam().won ? 0 : 1);
    EXPECT_EQ(outcome->DeathCause(), GetParam().cause);
    EXPECT_FALSE(controller->Enabled());
    for (const MoveOnPath* mover : world.FindObjectsOfType<MoveOnPath>())
        EXPECT_FALSE(mover->tween.IsPlaying()) << "a hazard moves on after the end";
}

INSTANTIATE_TEST_SUITE_P(Endings, RunnerEndingTest, ::testing::Values(Fall(), Block(), Finish()),
                         [](const ::testing::TestParamInfo<RunnerEnding>& info)
                         { return std::string(info.param.name); });
