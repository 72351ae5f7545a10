/*
 * Steps a world frame by frame and checks which virtual camera a brain picks and what position,
 * rotation and field of view it shows. The fixture sets up a brain that writes to a separate main
 * camera object; tests add virtual cameras, change their priority or state, run at least one frame
 * and then read that object. With 1 s linear blends and 16 frames a second, the expected positions
 * are simple sixteenths of the way. The blend weight curves are checked on their own at the end,
 * without a world.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using namespace engine;

class CameraBrainTest : public testing::Test
{
protected:
    CameraBrainTest()
    {
        // With an output set, the picture moves this object. The test on scaled and unscaled time
        // sets none, and there the brain moves its own object.
        m_Brain->output = m_MainCamera->Handle();
        m_Brain->defaultBlend = CameraBlend{CameraBlendStyle::Linear, 1.0f};
        m_Brain->fieldOfViewSink = [this](float fov) { m_SunkFov = fov; };
    }
    // Priority and field of view are set once the component is already live. That is early enough,
    // as tests run a frame before they look at the brain's choice.
    VirtualCamera* AddCamera(const char* name, glm::vec3 position, int priority, float fov = 60.0f)
    {
        SceneObject* object = m_World.CreateObject(name);
        object->GetTransform().SetPosition(position);
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->priority = priority;
        camera->fieldOfView = fov;
        return camera;
    }
    glm::vec3 Shown() const { return m_MainCamera->GetTransform().Position(); }

    World m_World;
    // 1/16 s frames are exact in binary, so a 1 s blend ends on the 16th frame.
    HeadlessRunner m_Runner{m_World, 1.0 / 16.0};
    // This initialiser and the next create objects in m_World, and members are built in order of
    // declaration, so the world has to stay above them.
    SceneObject* m_MainCamera = m_World.CreateObject("MainCamera");
    CameraBrain* m_Brain = m_World.CreateObject("Brain")->AddComponent<CameraBrain>();
    // No test uses a field of view of -1, so a sink that was never called shows up.
    float m_SunkFov = -1.0f;
};

TEST_F(CameraBrainTest, APriorityChangeBlendsOverTheBlendTimeAndLandsExactly)
{
    VirtualCamera* a = AddCamera("A", {0.0f, 0.0f, 0.0f}, 10, 60.0f);
    VirtualCamera* b = AddCamera("B", {10.0f, 0.0f, 0.0f}, 5, 40.0f);
    m_Runner.Run(1);
    EXPECT_EQ(m_Brain->ActiveCamera(), a);
    EXPECT_FALSE(m_Brain->IsBlending()); // the first camera is cut to
    EXPECT_EQ(Shown(), glm::vec3(0.0f));

    b->priority = 20;
    m_Runner.Run(1);
    EXPECT_EQ(m_Brain->ActiveCamera(), b);
    EXPECT_TRUE(m_Brain->IsBlending());
    EXPECT_NEAR(Shown().x, 10.0f / 16.0f, 1e-4f); // one frame into the blend: no jump, no standstill

    // Eight frames since the switch, half of the blend: x is 10 / 2 = 5 and the field of view is
    // 60 + (40 - 60) / 2 = 50.
    m_Runner.Run(7);
    EXPECT_NEAR(Shown().x, 5.0f, 1e-4f);
    EXPECT_NEAR(m_Brain->FieldOfView(), 50.0f, 1e-3f);
    EXPECT_EQ(m_SunkFov, m_Brain->FieldOfView());

    // Frame 15 of 16, so one step is still to come.
    m_Runner.Run(7);
    EXPECT_TRUE(m_Brain->IsBlending());
    m_Runner.Run(1); // the 16th frame: exactly one second after the switch began
    EXPECT_FALSE(m_Brain->IsBlending());
    // Compared exactly, unlike the checks on the way: once the blend is over, no interpolation
    // error may remain in the picture.
    EXPECT_EQ(Shown(), glm::vec3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(m_Brain->FieldOfView(), 40.0f);
    EXPECT_EQ(m_SunkFov, 40.0f);
}

TEST_F(CameraBrainTest, TiesGoToTheMostRecentlyEnabledCamera)
{
    VirtualCamera* a = AddCamera("A", {0, 0, 0}, 10);
    VirtualCamera* b = AddCamera("B", {1, 0, 0}, 10);
    m_Runner.Run(1);
    EXPECT_EQ(m_Brain->ActiveCamera(), b);
    b->GetSceneObject().SetActive(false);
    m_Runner.Run(1);
    EXPECT_EQ(m_Brain->ActiveCamera(), a);
    // Reactivation counts as being enabled anew, which puts b ahead of a again although both
    // priorities are still 10.
    b->GetSceneObject().SetActive(true);
    m_Runner.Run(1);
    EXPECT_EQ(m_Brain->ActiveCamera(), b);
    // Wins the tie for a without toggling it or raising its priority.
    a->Prioritize();
    m_Runner.Run(1);
    EXPECT_EQ(m_Brain->ActiveCamera(), a);
    a->SetEnabled(false);
    m_Runner.Run(1);
    EXPECT_EQ(m_Brain->ActiveCamera(), b);
}

TEST_F(CameraBrainTest, SwitchingOffTheShownCameraBlendsFromWhereThePictureWas)
{
    VirtualCamera* a = AddCamera("A", {0, 0, 0}, 10);
    AddCamera("B", {0, 8, 0}, 5);
    m_Runner.Run(4);
    a->GetSceneObject().SetActive(false); // the usual way to switch
    m_Runner.Run(1);
    // The object of A is inactive by now, yet the blend still starts from its last picture: 8 / 16
    // = 0.5 after one frame, and 8 * 4 / 16 = 2 after four.
    EXPECT_NEAR(Shown().y, 0.5f, 1e-4f);
    m_Runner.Run(3);
    EXPECT_NEAR(Shown().y, 2.0f, 1e-4f);

    // Back to A a quarter of the way: the new blend starts from the blended picture, not from B.
    a->GetSceneObject().SetActive(true);
    m_Runner.Run(1);
    // 15/16 of the way from A's zero is left, so 2 becomes 1.875. A blend that started from B
    // would show 7.5 here and the picture would jump.
    EXPECT_NEAR(Shown().y, 2.0f * 15.0f / 16.0f, 1e-4f);
    // With the frame above this makes 16, the full blend time, even though only a quarter of the
    // distance had to be covered.
    m_Runner.Run(15);
    EXPECT_FALSE(m_Brain->IsBlending());
    EXPECT_EQ(Shown(), glm::vec3(0.0f));
}

TEST_F(CameraBrainTest, BlendsRunOnScaledOrUnscaledTimeAsSet)
{
    for (bool unscaled : {false, true})
    {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        World world;
        HeadlessRunner runner(world, 1.0 / 16.0);
        auto* brain = world.CreateObject("Brain")->AddComponent<CameraBrain>();
        brain->defaultBlend = CameraBlend{CameraBlendStyle::EaseInOut, 1.0f};
        brain->useUnscaledTime = unscaled;
        world.CreateObject("A")->AddComponent<VirtualCamera>()->priority = 10;
        SceneObject* far = world.CreateObject("B");
        far->GetTransform().SetPosition({0, 0, 5});
        runner.Run(1);
        // Added only after a frame has shown A. Otherwise B would be the first camera, which is
        // cut to, and there would be no blend to time.
        far->AddComponent<VirtualCamera>()->priority = 20;
        Time::SetTimeScale(0.0f);
        // Twice the blend time. On unscaled time the blend has finished at z = 5; on scaled time,
        // stopped at zero, it is still blending and has not left z = 0.
        runner.RunSeconds(2.0);
        EXPECT_EQ(brain->IsBlending(), !unscaled);
        EXPECT_EQ(brain->GetTransform().Position().z, unscaled ? 5.0f : 0.0f);
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(CameraBrainTest, ACameraCanAskToBeCutTo)
{
    AddCamera("A", {0, 0, 0}, 10);
    m_Runner.Run(1);
    VirtualCamera* b = AddCamera("B", {3, 0, 0}, 20);
    // The incoming camera's own blend replaces the brain's default, and a cut ignores the 1 s
    // given with it.
    b->blendIn = CameraBlend{CameraBlendStyle::Cut, 1.0f};
    m_Runner.Run(1);
    EXPECT_FALSE(m_Brain->IsBlending());
    EXPECT_EQ(Shown(), glm::vec3(3.0f, 0.0f, 0.0f));
}

TEST_F(CameraBrainTest, AShakeMovesThePictureAndDecaysToExactlyNothing)
{
    AddCamera("A", {1, 2, 3}, 10);
    auto* shake = m_Brain->GetSceneObject().AddComponent<CameraShake>();
    m_Runner.Run(1);
    shake->Impulse(0.5f, 10.0f, 1.0f);
    // The largest offset of each half second is compared rather than single frames, since a
    // shaking offset can be close to zero in any one of them.
    float firstHalf = 0.0f, secondHalf = 0.0f;
    for (int frame = 1; frame <= 16; ++frame)
    {
        m_Runner.Run(1);
        const float distance = glm::length(Shown() - glm::vec3(1, 2, 3));
        // At most 0.5 on each of three axes, so the distance is at most 0.5 * sqrt(3), about 0.87.
        EXPECT_LE(distance, 0.5f * std::sqrt(3.0f) + 1e-4f);
        (frame <= 8 ? firstHalf : secondHalf) = std::max(frame <= 8 ? firstHalf : secondHalf, distance);
    }
    EXPECT_GT(firstHalf, 0.1f);
    EXPECT_LT(secondHalf, firstHalf);
    EXPECT_FALSE(shake->IsShaking());
    // An exact match: the offset must not build up in the output position from frame to frame.
    EXPECT_EQ(Shown(), glm::vec3(1, 2, 3));
}

TEST_F(CameraBrainTest, FollowAndLookAtTrackTheirTargets)
{
    SceneObject* player = m_World.CreateObject("Player");
    player->GetTransform().SetPosition({1, 0, 1});
    VirtualCamera* camera = AddCamera("Follow", {0, 0, 0}, 10);
    camera->follow = player->Handle();
    camera->followOffset = {0, 5, -10};
    camera->lookAt = player->Handle();
    for (glm::vec3 at : {glm::vec3(1, 0, 1), glm::vec3(4, 0, 9)})
    {
        player->GetTransform().SetPosition(at);
        m_Runner.Run(1);
        // The camera keeps up within the same frame, with no lag: for the second position, (4, 0,
        // 9) + (0, 5, -10) = (4, 5, -1).
        EXPECT_EQ(Shown(), at + glm::vec3(0, 5, -10));
        const glm::vec3 forward = m_MainCamera->GetTransform().Forward();
        const glm::vec3 expected = glm::normalize(at - Shown());
        // Both are unit vectors, so a dot product of 1 means the same direction.
        EXPECT_NEAR(glm::dot(forward, expected), 1.0f, 1e-5f);
    }
    // A target that is gone leaves the camera where its own object is.
    m_World.DestroyImmediate(player);
    m_Runner.Run(1);
    EXPECT_EQ(Shown(), glm::vec3(0.0f));
}

TEST_F(CameraBrainTest, WithoutAnyLiveCameraTheLastPictureStays)
{
    VirtualCamera* a = AddCamera("A", {2, 2, 2}, 10);
    m_Runner.Run(1);
    // The brain was showing this camera, so it must notice that the component is gone: it then
    // reports no active camera and leaves the output untouched.
    m_World.DestroyImmediate(&a->GetSceneObject());
    m_Runner.Run(3);
    EXPECT_EQ(m_Brain->ActiveCamera(), nullptr);
    EXPECT_EQ(Shown(), glm::vec3(2, 2, 2));
}

TEST_F(CameraBrainTest, CamerasOfAnotherWorldAreIgnored)
{
    VirtualCamera* mine = AddCamera("Mine", {0, 0, 0}, 1);
    World other;
    // Priority 100 would beat 1 if the brain looked at cameras beyond its own world.
    other.CreateObject("Theirs")->AddComponent<VirtualCamera>()->priority = 100;
    m_World.MakeCurrent();
    m_Runner.Run(1);
    EXPECT_EQ(m_Brain->ActiveCamera(), mine);
}

TEST(CameraBlendTest, EveryStyleStartsAtZeroEndsAtOneAndNeverGoesBack)
{
    for (CameraBlendStyle style : {CameraBlendStyle::Linear, CameraBlendStyle::EaseInOut,
                                   CameraBlendStyle::EaseIn, CameraBlendStyle::EaseOut})
    {
        SCOPED_TRACE(static_cast<int>(style));
        EXPECT_EQ(BlendWeight(style, 0.0f), 0.0f);
        EXPECT_EQ(BlendWeight(style, 1.0f), 1.0f);
        // Progress past the end is held at 1, so a long last frame cannot carry the picture beyond
        // its target.
        EXPECT_EQ(BlendWeight(style, 2.0f), 1.0f);
        float previous = 0.0f;
        for (int i = 1; i <= 100; ++i)
        {
            const float w = BlendWeight(style, static_cast<float>(i) / 100.0f);
            EXPECT_GE(w, previous);
            previous = w;
        }
    }
    // At a quarter of the time, easing in is behind linear and easing out is ahead of it; easing
    // both ways crosses one half in the middle.
    EXPECT_LT(BlendWeight(CameraBlendStyle::EaseIn, 0.25f), 0.25f);
    EXPECT_GT(BlendWeight(CameraBlendStyle::EaseOut, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(BlendWeight(CameraBlendStyle::EaseInOut, 0.5f), 0.5f);
}

} // namespace
