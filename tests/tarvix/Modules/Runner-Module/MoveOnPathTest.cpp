/*
 * Checks an obstacle that slides along way points: its path and timing, the slowdown while a
 * finger is down, and what stops it. Each test starts from a mover that has already run one frame,
 * advances the world in steps of 0.05 s and compares the distance covered with the path's speed.
 * Fingers are pushed into the world's input system and take effect in the next frame, while the
 * game over and trampoline handlers are called directly.
 */
#include "Modules/Runner-Module/MoveOnPath.h"

#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

#include <gtest/gtest.h>

#include <any>

using Tarvix::Tech::MoveOnPath;

namespace
{
// An obstacle under a parent at (100, 0, 0), sliding 10 units along the parent's +X in 2 s.
class MoveOnPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.MakeCurrent();
        parent = world.CreateObject("Piece");
        parent->GetTransform().SetPosition(glm::vec3(100.0f, 0.0f, 0.0f));
        obstacle = world.CreateObject("Obstacle", parent);
        mover = obstacle->AddComponent<MoveOnPath>();
        // 10 units in 2 s are 5 units a second, or 0.25 in a frame of 0.05 s; the distances
        // expected below come from this.
        mover->wayPoints = {glm::vec3(10.0f, 0.0f, 0.0f)};
        mover->duration = 2.0f;
        runner.Run(1); // it starts
    }

    float X() const { return obstacle->GetTransform().LocalPosition().x; }
    // Tests call this anew for each event, so a finger pushed through one call is lifted through a
    // later one.
    engine::InputSystem& Input() { return engine::Input::Install(world); }

    engine::World world;
    engine::HeadlessRunner runner{world, 0.05};
    engine::SceneObject* parent = nullptr;
    engine::SceneObject* obstacle = nullptr;
    MoveOnPath* mover = nullptr;
};
} // namespace

TEST_F(MoveOnPathTest, MovesItsOwnObjectThroughTheWayPointsInItsParentsSpace)
{
    runner.Run(20); // a second: half way
    // The tolerance is a little more than one frame's 0.25 units.
    EXPECT_NEAR(X(), 5.0f, 0.3f);
    EXPECT_NEAR(obstacle->GetTransform().Position().x, 105.0f, 0.3f);
    // 50 frames are 2.5 s, past the 2 s of the path, so it has to stay at the end point.
    runner.Run(30);
    EXPECT_NEAR(X(), 10.0f, 1e-3f);
}

TEST_F(MoveOnPathTest, RunsAtAFifthOfItsSpeedWhileAFingerIsDown)
{
    runner.Run(4);
    const float before = X();
    Input().PushFingerDown(0, 10.0f, 10.0f);
    runner.Run(1); // the press lands
    EXPECT_TRUE(mover->IsSlowed());
    // Measured after the frame of the press, so that frame does not count towards the slow
    // distance.
    const float held = X();
    runner.Run(20);
    // One second would cover 5 units at full speed and covers 1 at a fifth of it.
    EXPECT_NEAR(X() - held, 5.0f * MoveOnPath::HELD_SPEED, 0.05f);
    Input().PushFingerUp(0);
    runner.Run(1);
    EXPECT_FALSE(mover->IsSlowed());
    const float released = X();
    runner.Run(4);
    // Four frames of 0.25 units: full speed is back at once, with no catching up.
    EXPECT_NEAR(X() - released, 1.0f, 0.05f);
    EXPECT_GT(held, before);
}

TEST_F(MoveOnPathTest, StaysSlowUntilTheLastFingerLifts)
{
    Input().PushFingerDown(0, 10.0f, 10.0f);
    Input().PushFingerDown(1, 200.0f, 300.0f);
    runner.Run(1);
    Input().PushFingerUp(0);
    runner.Run(1);
    EXPECT_TRUE(mover->IsSlowed());
    const float oneHeld = X();
    runner.Run(10);
    // Ten frames are half a second, so 2.5 units at full speed, scaled by the held speed.
    EXPECT_NEAR(X() - oneHeld, 2.5f * MoveOnPath::HELD_SPEED, 0.05f);
    Input().PushFingerUp(1);
    runner.Run(1);
    EXPECT_FALSE(mover->IsSlowed());
}

TEST_F(MoveOnPathTest, AFingerOnTheInterfaceSlowsItToo)
{
    engine::SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* button = world.CreateObject("Button", canvas);
    button->AddComponent<engine::UIRect>()->Place(glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(100.0f),
                                                  glm::vec2(0.0f));
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    runner.Run(1);
    // Inside the button, which covers the first 100 pixels each way.
    Input().PushFingerDown(0, 10.0f, 10.0f);
    runner.Run(1);
    ASSERT_NE(Input().FindFinger(0), nullptr);
    EXPECT_TRUE(Input().FindFinger(0)->isOverUI);
    EXPECT_TRUE(mover->IsSlowed());
}

TEST_F(MoveOnPathTest, ALoopedPathGoesRoundAgain)
{
    // The fixture's own mover is not wanted here and is stopped.
    mover->tween.Kill();
    auto* looped = world.CreateObject("Looped", parent)->AddComponent<MoveOnPath>();
    looped->wayPoints = {glm::vec3(4.0f, 0.0f, 0.0f), glm::vec3(0.0f, 0.0f, 0.0f)};
    looped->duration = 1.0f;
    looped->loop = true;
    runner.Run(1);
    runner.Run(50); // two and a half passes
    // Each pass takes 1 s, so after 2.5 s two are complete. The third is half way, which is the
    // point at 4, since the legs out and back are equally long.
    EXPECT_EQ(looped->tween.CompletedLoops(), 2);
    EXPECT_TRUE(looped->tween.IsPlaying());
    EXPECT_NEAR(looped->GetTransform().LocalPosition().x, 4.0f, 0.5f); // at the far end
}

TEST_F(MoveOnPathTest, AnotherTargetIsMovedInsteadOfItsOwnObject)
{
    mover->tween.Kill();
    engine::SceneObject* holder = world.CreateObject("Holder", parent);
    engine::SceneObject* moved = world.CreateObject("Moved", parent);
    auto* other = holder->AddComponent<MoveOnPath>();
    other->target = moved->Handle();
    other->wayPoints = {glm::vec3(0.0f, 0.0f, 6.0f)};
    other->duration = 1.0f;
    // 1.25 s, past the 1 s of the path.
    runner.Run(25);
    EXPECT_NEAR(moved->GetTransform().LocalPosition().z, 6.0f, 1e-3f);
    EXPECT_FLOAT_EQ(holder->GetTransform().LocalPosition().z, 0.0f);
}

TEST_F(MoveOnPathTest, TheGameOverStopsItWhereItIs)
{
    runner.Run(10);
    mover->OnGameOver(std::any{});
    const float stopped = X();
    runner.Run(10);
    EXPECT_FLOAT_EQ(X(), stopped);
}

TEST_F(MoveOnPathTest, ATrampolineStopsOnlyTheObjectsUnderIt)
{
    engine::SceneObject* elsewhere = world.CreateObject("OtherPiece");
    runner.Run(4);
    // None of these three calls may stop it: a foreign piece, the obstacle itself, and a value
    // that is not an object at all.
    mover->OnStopAnimationsInTrampoline(std::any(elsewhere));
    mover->OnStopAnimationsInTrampoline(std::any(obstacle)); // itself, not its parent
    mover->OnStopAnimationsInTrampoline(std::any(42));
    const float running = X();
    runner.Run(4);
    // Four frames at full speed make 1 unit, so half of that is a clear sign of motion.
    EXPECT_GT(X(), running + 0.5f);
    mover->OnStopAnimationsInTrampoline(std::any(parent));
    const float stopped = X();
    runner.Run(4);
    EXPECT_FLOAT_EQ(X(), stopped);
}
