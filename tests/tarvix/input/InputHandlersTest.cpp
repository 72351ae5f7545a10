// The touch input handlers, the navigation-mesh movement they drive and the arrival test, through
// scripted fingers on a real on-screen joystick.
#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIRect.h"
#include "input/JoystickBasedInputHandler.h"
#include "input/NavigationUtility.h"
#include "input/NavmeshBasedMovementHandler.h"
#include "input/TouchBasedComponent.h"
#include "input/TouchBasedInputHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tarvix::Tech;

namespace
{

// Ten frames make a second, and the worked numbers in these tests rest on that: a turn of 90
// degrees a second is 9 degrees a frame, and an agent at speed 2 covers 0.2 units a frame.
constexpr double INPUT_STEP = 0.1; // seconds a frame
constexpr glm::vec2 STICK_DOWN{270.0f, 700.0f};

// Builds a character on a flat floor and wires it by weak references: the movement handler reads
// the joystick handler through IInputHandler and drives the agent, and the joystick handler reads
// the stick. The tests script fingers, run frames, then call Move and Rotate themselves.
class InputHandlersTest : public ::testing::Test
{
protected:
    engine::World world;
    engine::HeadlessRunner runner{world, INPUT_STEP};
    engine::ScriptedFingers fingers{world};
    engine::Joystick* stick = nullptr;
    JoystickBasedInputHandler* joystickInput = nullptr;
    NavmeshBasedMovementHandler* movement = nullptr;
    engine::NavMeshAgent* agent = nullptr;

    InputHandlersTest()
    {
        engine::Input::Install(world);
        engine::SceneObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject* area = world.CreateObject("Joystick", canvas);
        area->AddComponent<engine::UIRect>()->Place(glm::vec2(0.0f), {0, 0}, {540, 960}, glm::vec2(0.0f));
        stick = area->AddComponent<engine::Joystick>();
        // With a radius of 100 a pixel offset reads as a percentage of full push, so 50 pixels
        // give 0.5.
        stick->radius = 100.0f;

        // The floor's top lies at y = 0 and reaches 20 units each way, leaving room for the
        // ten-unit walk that a second at full push makes.
        engine::NavMeshGeometry floor;
        floor.AddBoxTop({-20, -0.5f, -20}, {20, 0, 20});
        engine::NavMesh::AddNavMeshData(engine::NavMeshData::Build(floor, {}).ValueOr(nullptr));

        engine::SceneObject* character = world.CreateObject("Character");
        agent = character->AddComponent<engine::NavMeshAgent>();
        joystickInput = character->AddComponent<JoystickBasedInputHandler>();
        joystickInput->m_JoyStick = engine::WeakOf(stick);
        movement = character->AddComponent<NavmeshBasedMovementHandler>();
        movement->m_InputHandler = engine::WeakOf<IInputHandler>(joystickInput);
        movement->m_Agent = engine::WeakOf(agent);
        // One frame passes before the test body, so the components have had an update before a
        // test calls them.
        runner.Run(1);
    }

    glm::vec3 Position() const { return agent->GetTransform().Position(); }

    // Holds the stick pushed by `offset` pixels for `frames` frames, calling Move and Rotate each
    // frame after input, as the player's states do.
    void Hold(glm::vec2 offset, int frames)
    {
        // The press gets a frame of its own, so the stick has its starting point before the finger
        // moves away from it.
        const int finger = fingers.Press(engine::ScriptTime::Next(), STICK_DOWN);
        runner.Run(1);
        fingers.MoveTo(engine::ScriptTime::Next(), finger, STICK_DOWN + offset);
        for (int i = 0; i < frames; ++i)
        {
            runner.Run(1);
            movement->Move();
            movement->Rotate();
        }
        // The release is scheduled for the coming frame, and the last run consumes it without
        // another Move or Rotate. The agent is thus driven exactly `frames` times.
        fingers.Release(engine::ScriptTime::Next(), finger);
        runner.Run(1);
    }
};

TEST_F(InputHandlersTest, ReleasedStickLeavesTheAgentAlone)
{
    const glm::vec3 before = Position();
    const glm::quat facing = agent->GetTransform().Rotation();
    movement->Move();
    movement->Rotate();
    // Position and rotation are compared exactly, without a tolerance: a released stick must cause
    // no change, not even a small one.
    EXPECT_EQ(Position(), before);
    EXPECT_EQ(agent->GetTransform().Rotation(), facing);
    EXPECT_EQ(movement->CurrentSpeed(), 0.0f);
    EXPECT_FALSE(joystickInput->IsFingerDown());
}

struct StickCase
{
    const char* name;
    glm::vec2 screenOffset; // pixels from where the finger went down
    glm::vec3 vector;       // what the handler reports
};

class JoystickVectorTest : public InputHandlersTest, public ::testing::WithParamInterface<StickCase>
{
};

TEST_P(JoystickVectorTest, LaysTheStickOnTheFloorAndWalksTenUnitsASecondAtFullPush)
{
    const StickCase& c = GetParam();
    const int finger = fingers.Press(engine::ScriptTime::Next(), STICK_DOWN);
    // Frame takes an absolute frame number. The fixture has already used one frame, so the press
    // falls in the second and the move in the third, and three more runs cover both.
    fingers.MoveTo(engine::ScriptTime::Frame(3), finger, STICK_DOWN + c.screenOffset);
    runner.Run(3);
    EXPECT_TRUE(joystickInput->IsFingerDown());
    const glm::vec3 v = joystickInput->SwipeScaledDelta();
    EXPECT_NEAR(v.x, c.vector.x, 1e-4f);
    // The height is compared exactly, because the push is laid on the floor plane and must carry
    // no vertical part.
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_NEAR(v.z, c.vector.z, 1e-4f);
    EXPECT_EQ(joystickInput->ScaledDelta(), v);
    // CurrentSpeed is the length of the push, from 0 to 1, and not units a second: HalfLeft gives
    // 0.5 here and walks 5 units in the second below.
    EXPECT_NEAR(movement->CurrentSpeed(), glm::length(c.vector), 1e-4f);

    const glm::vec3 start = Position();
    // The finger is never lifted, so the same push holds for all ten frames. Move comes before Run
    // here and uses the input read in the frame before.
    for (int i = 0; i < 10; ++i) // one second
    {
        movement->Move();
        movement->Rotate();
        runner.Run(1);
    }
    const glm::vec3 moved = Position() - start;
    EXPECT_NEAR(moved.x, c.vector.x * 10.0f, 0.05f);
    EXPECT_NEAR(moved.z, c.vector.z * 10.0f, 0.05f);
    // Facing the push once the turn (1000 degrees a second) has had its time.
    const glm::vec3 forward = agent->GetTransform().Forward();
    // A dot product above 0.999 means within about 2.6 degrees. The longest turn, 180 degrees for
    // the push toward -Z, takes 0.18 seconds, so two of the ten frames are enough.
    EXPECT_GT(glm::dot(forward, glm::normalize(c.vector)), 0.999f);
}

// Screen y grows downward, so an offset of -100 in y becomes +1 in world z. The 300 pixel push
// goes past the radius of 100 and is cut to length 1.
INSTANTIATE_TEST_SUITE_P(Pushes, JoystickVectorTest,
                         ::testing::Values(StickCase{"Right", {100, 0}, {1, 0, 0}},
                                           StickCase{"UpTheScreenIsWorldForward", {0, -100}, {0, 0, 1}},
                                           StickCase{"HalfLeft", {-50, 0}, {-0.5f, 0, 0}},
                                           StickCase{"PastTheRimIsFull", {0, 300}, {0, 0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputHandlersTest, TurnsAtMostTheRotationSpeed)
{
    movement->m_RotationSpeed = 90.0f; // 9 degrees a frame
    Hold({-100, 0}, 1);                // facing +Z, pushed toward -X: a 90 degree turn
    const glm::vec3 forward = agent->GetTransform().Forward();
    // The character turns about the vertical from +Z, so forward.z is the cosine of the angle
    // turned, about 0.988 for 9 degrees. The clamp keeps rounding from pushing the value past 1,
    // where acos gives NaN.
    EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(forward.z, -1.0f, 1.0f))), 9.0f, 0.1f);
}

TEST_F(InputHandlersTest, FingerUpKeepsTheLastFinger)
{
    const int finger = fingers.Drag(engine::ScriptTime::Next(), {STICK_DOWN, STICK_DOWN + glm::vec2(40, 0)});
    // Four frames let the whole drag play out, from the press to the release.
    runner.Run(4);
    EXPECT_FALSE(joystickInput->IsFingerDown());
    // Finger() still answers with the released finger, so a caller must ask IsFingerDown to learn
    // whether it is touching.
    EXPECT_EQ(joystickInput->Finger().index, finger);
    EXPECT_EQ(joystickInput->SwipeScaledDelta(), glm::vec3(0.0f)); // the stick let go
}

TEST_F(InputHandlersTest, TouchHandlerReportsTheDragInTheScreensPlane)
{
    auto* touch = world.CreateObject("Touch")->AddComponent<TouchBasedInputHandler>();
    runner.Run(1);
    EXPECT_EQ(touch->SwipeScaledDelta(), glm::vec3(0.0f)); // no finger yet
    EXPECT_EQ(touch->ScaledDelta(), glm::vec3(0.0f));

    const int finger = fingers.Press(engine::ScriptTime::Next(), {100, 100});
    // The move lands in the frame after the press. The whole drag then happens within one frame,
    // which is why the swipe since the press and the delta of the frame agree below.
    fingers.MoveTo(engine::ScriptTime::Frame(engine::Time::FrameCount() + 2), finger, {154, 127});
    runner.Run(2);
    const float side = engine::Screen::SmallerSide();
    EXPECT_TRUE(touch->IsFingerDown());
    EXPECT_NEAR(touch->SwipeScaledDelta().x, 54.0f / side, 1e-5f);
    // The pixel y is passed on with its sign and stays in y, unlike the joystick handler, which
    // turns it into z. Both axes are divided by the smaller screen side.
    EXPECT_NEAR(touch->SwipeScaledDelta().y, 27.0f / side, 1e-5f);
    EXPECT_EQ(touch->SwipeScaledDelta().z, 0.0f);
    EXPECT_NEAR(touch->ScaledDelta().x, 54.0f / side, 1e-5f);
    runner.Run(1);
    EXPECT_EQ(touch->ScaledDelta(), glm::vec3(0.0f)); // held still this frame
}

// Logs each callback together with the finger state seen inside it. A "?" appears if IsFingerDown
// has not yet changed when the callback runs, so the expected list also checks that order.
class RecordingTouch : public TouchBasedComponent
{
public:
    std::vector<std::string> calls;

protected:
    void OnFingerDown(const engine::Finger&) override { calls.push_back(IsFingerDown() ? "down" : "?"); }
    void OnFingerUp(const engine::Finger&) override { calls.push_back(IsFingerDown() ? "?" : "up"); }
};

TEST_F(InputHandlersTest, TouchComponentHearsDownAndUpOnlyWhileEnabled)
{
    auto* touch = world.CreateObject("Touch")->AddComponent<RecordingTouch>();
    fingers.Tap(engine::ScriptTime::Next(), {300, 300});
    runner.Run(3);
    EXPECT_EQ(touch->calls, (std::vector<std::string>{"down", "up"}));
    // The count must stay at 2 after an identical tap, so an inactive object hears neither the
    // press nor the release.
    touch->GetSceneObject().SetActive(false);
    fingers.Tap(engine::ScriptTime::Next(), {300, 300});
    runner.Run(3);
    EXPECT_EQ(touch->calls.size(), 2u);
}

TEST_F(InputHandlersTest, ArrivalNeedsTheStoppingDistanceAndAStandingAgent)
{
    agent->speed = 2.0f;
    EXPECT_TRUE(NavigationUtility::HasAgentReachedDestination(*agent)); // no path, nothing left

    // Six units away at speed 2: one frame of 0.1 seconds covers 0.2 and leaves 5.8.
    ASSERT_TRUE(agent->SetDestination(Position() + glm::vec3(6, 0, 0)));
    runner.Run(1);
    EXPECT_FALSE(NavigationUtility::HasAgentReachedDestination(*agent)); // 5.8 left

    // Raising the distance between frames separates the two conditions: 5.8 is now within 10, but
    // the velocity is still that of the last step, so the agent has not arrived.
    agent->stoppingDistance = 10.0f; // within stopping distance, path kept, still moving this frame
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(glm::length(agent->velocity()), 0.0f);
    EXPECT_FALSE(NavigationUtility::HasAgentReachedDestination(*agent));

    runner.Run(1); // the agent halts inside the stopping distance: velocity 0, path kept
    EXPECT_TRUE(agent->hasPath());
    EXPECT_TRUE(NavigationUtility::HasAgentReachedDestination(*agent));
}

} // namespace
