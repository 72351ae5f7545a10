/*
 * Scripted finger presses, moves and releases drive a joystick through the UI test scene, and its
 * hold state, centre, direction and knob are checked. Finger events are queued with a script time
 * and take effect only when the runner advances, so a run comes between the input and the checks.
 * Deactivation is the exception: its result is checked straight after the call. A table of drags
 * covers the direction, and the other tests cover letting go.
 */
#include "engine/ui/Joystick.h"
#include "engine/ui/UIDrawList.h"
#include "support/UITestScene.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::UITestScene;

namespace
{
class JoystickTest : public ::testing::Test
{
protected:
    UITestScene scene;
    Joystick* joystick = nullptr;
    void SetUp() override
    {
        // The lower half of the screen grabs the joystick.
        joystick = scene.AddRect("Joystick", {0, 480}, {540, 480})->AddComponent<Joystick>();
        // With a radius of 100, a drag of 50 pixels reads as a direction of 0.5.
        joystick->radius = 100.0f;
    }
};

struct DragCase
{
    const char* name;
    glm::vec2 to; // relative to where the finger went down
    // Has y pointing up, while screen y grows downwards, so a drag of -100 in y gives +1.
    glm::vec2 direction;
};

class JoystickDirectionTest : public JoystickTest, public ::testing::WithParamInterface<DragCase>
{
};
} // namespace

TEST_P(JoystickDirectionTest, KnobIsClampedToTheRadius)
{
    const glm::vec2 down(200.0f, 700.0f);
    const int finger = scene.fingers.Press(ScriptTime::Next(), down);
    scene.fingers.MoveTo(ScriptTime::Frame(2), finger, down + GetParam().to);
    scene.runner.Run(2);
    ASSERT_TRUE(joystick->IsHeld());
    // The centre is where the finger landed, not the middle of the grab area, which would be (270,
    // 720).
    EXPECT_EQ(joystick->Center(), down);
    EXPECT_NEAR(joystick->Direction().x, GetParam().direction.x, 1e-5f);
    EXPECT_NEAR(joystick->Direction().y, GetParam().direction.y, 1e-5f);
    EXPECT_LE(glm::length(joystick->Direction()), 1.0f + 1e-6f);
    EXPECT_LE(glm::length(joystick->KnobPosition() - down), joystick->radius + 1e-3f);
}

// The clamped case drags about 424 pixels, far over the radius, so only its direction is left: 1 /
// √2 on each axis.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickDirectionTest,
    ::testing::Values(DragCase{"still", {0, 0}, {0, 0}}, DragCase{"halfRight", {50, 0}, {0.5f, 0}},
                      DragCase{"fullUp", {0, -100}, {0, 1}},
                      DragCase{"farDownLeftClamped", {-300, 300}, {-0.70710678f, -0.70710678f}},
                      // Beyond the joystick's own area, still dragging it.
                      DragCase{"farAboveTheArea", {0, -600}, {0, 1}}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return info.param.name; });

TEST_F(JoystickTest, ReleaseCentresItAndOnlyAFingerInTheAreaGrabsIt)
{
    const int finger = scene.fingers.Press(ScriptTime::Next(), {270, 700});
    scene.fingers.MoveTo(ScriptTime::Frame(2), finger, {370, 700});
    scene.runner.Run(2);
    EXPECT_EQ(CollectDrawList(scene.world).size(), 1u); // drawn while held, knob at the finger
    // The finger moved exactly one radius, 270 + 100 = 370, so clamping does not pull the knob
    // away from it.
    EXPECT_EQ(CollectDrawList(scene.world)[0].knob, glm::vec2(370.0f, 700.0f));
    scene.fingers.Release(ScriptTime::Next(), finger);
    scene.runner.Run(1);
    EXPECT_FALSE(joystick->IsHeld());
    EXPECT_EQ(joystick->Direction(), glm::vec2(0.0f));
    EXPECT_TRUE(CollectDrawList(scene.world).empty());

    scene.fingers.Press(ScriptTime::Next(), {270, 200}); // upper half: not the joystick's area
    scene.runner.Run(1);
    EXPECT_FALSE(joystick->IsHeld());
}

TEST_F(JoystickTest, DeactivatingItWhileHeldLetsGo)
{
    scene.fingers.Drag(ScriptTime::Next(), {{270, 700}, {370, 700}, {370, 700}, {370, 700}});
    scene.runner.Run(2);
    ASSERT_TRUE(joystick->IsHeld());
    // No frame runs after this, so the joystick must let go during deactivation itself, not on its
    // next update.
    joystick->GetSceneObject().SetActive(false);
    EXPECT_FALSE(joystick->IsHeld());
    EXPECT_EQ(joystick->Direction(), glm::vec2(0.0f));
}
