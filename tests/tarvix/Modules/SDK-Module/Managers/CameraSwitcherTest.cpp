/*
 * Tests switching between virtual cameras, the editor action that sets a switcher up, and the
 * camera shaker. The fixture's Build makes one camera object per kind and a switcher configured
 * with them, and Active reports which objects are on, so most checks compare that list with
 * DEFAULT_ON, TOP_ON or SIDE_ON. Timed behaviour is driven by stepping frames of a fixed length.
 * Two of the tests call Build repeatedly in the same world and so remove the previous set
 * themselves.
 */
#include "Modules/SDK-Module/Managers/CameraSwitcher.h"
#include "Modules/SDK-Module/Managers/CameraShaker.h"
#include "Modules/SDK-Module/Managers/CameraSwitcherAuthoring.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;
using Cam = Bindings::Cameras;

namespace
{
constexpr double FRAME = 1.0 / 60.0;

class CameraSwitcherTest : public ::testing::Test
{
protected:
    // The scene as authored: one virtual camera per kind, only the default one active.
    void Build(std::vector<std::pair<Cam, engine::VirtualCamera*>> extra = {})
    {
        // The batch holds back Awake until the end of Build. The switcher reads m_Configs in
        // Awake, so without the batch it would wake with an empty list and find no default camera.
        engine::World::SpawnBatch batch(world);
        for (Cam kind : {Cam::Default, Cam::TopCamera, Cam::SideCamera})
        {
            engine::SceneObject* object = world.CreateObject(std::string(NameOf(kind)));
            // The kind's numeric value is the index into vcams: Default is 0, TopCamera 1 and
            // SideCamera 2. The Active lists use the same order.
            vcams[static_cast<int>(kind)] = object->AddComponent<engine::VirtualCamera>();
            object->SetActive(kind == Cam::Default);
        }
        switcher = world.CreateObject("CameraSwitcher")->AddComponent<CameraSwitcher>();
        for (Cam kind : {Cam::Default, Cam::TopCamera, Cam::SideCamera})
            switcher->m_Configs.push_back({engine::WeakOf(vcams[static_cast<int>(kind)]), kind});
        // Extra entries go after the three regular ones, so an extra with a repeated kind is the
        // duplicate and not the first entry.
        for (auto& [kind, vcam] : extra)
            switcher->m_Configs.push_back({engine::WeakOf(vcam), kind});
    }
    // Which virtual cameras are active, in kind order.
    std::vector<bool> Active() const
    {
        std::vector<bool> active;
        for (engine::VirtualCamera* vcam : vcams)
            active.push_back(vcam->GetSceneObject().ActiveSelf());
        return active;
    }

    engine::World world;
    engine::HeadlessRunner runner{world, FRAME};
    engine::VirtualCamera* vcams[3] = {};
    CameraSwitcher* switcher = nullptr;
};

const std::vector<bool> DEFAULT_ON{true, false, false};
const std::vector<bool> TOP_ON{false, true, false};
const std::vector<bool> SIDE_ON{false, false, true};
} // namespace

TEST_F(CameraSwitcherTest, CreationTakesTheDefaultAsCurrentAndSwitchingToItChangesNothing)
{
    Build();
    EXPECT_EQ(CameraSwitcher::Instance(), switcher);
    EXPECT_EQ(switcher->CurrentCamera(), Cam::Default);
    switcher->SwitchCameraPermanent(Cam::Default);
    EXPECT_EQ(Active(), DEFAULT_ON);
    EXPECT_EQ(switcher->VCamFor(Cam::SideCamera), vcams[2]);
}

TEST_F(CameraSwitcherTest, APermanentSwitchKeepsExactlyOneCameraActiveAndTheBrainFollowsIt)
{
    Build();
    auto* brain = world.CreateObject("MainCamera")->AddComponent<engine::CameraBrain>();
    // The repeated SideCamera step checks that switching to the camera already current does not
    // turn it off.
    const std::pair<Cam, std::vector<bool>> steps[] = {{Cam::TopCamera, TOP_ON},
                                                       {Cam::SideCamera, SIDE_ON},
                                                       {Cam::SideCamera, SIDE_ON},
                                                       {Cam::Default, DEFAULT_ON}};
    for (const auto& [kind, expected] : steps)
    {
        switcher->SwitchCameraPermanent(kind);
        EXPECT_EQ(Active(), expected) << NameOf(kind);
        EXPECT_EQ(switcher->CurrentCamera(), kind);
        // The brain is checked only after a frame has run, while the switcher's own state is
        // checked right after the call.
        runner.Run(1);
        EXPECT_EQ(brain->ActiveCamera(), vcams[static_cast<int>(kind)]);
    }
}

TEST_F(CameraSwitcherTest, ATemporarySwitchReturnsAfterItsRealTimeWhateverTheTimeScale)
{
    for (float scale : {1.0f, 0.25f, 0.0f})
    {
        SCOPED_TRACE(scale);
        Build();
        // A scale of 0 stops game time entirely, so the return can only happen if the switcher
        // counts unscaled time.
        engine::Time::SetTimeScale(scale);
        switcher->SwitchCameraTemporary(Cam::TopCamera, 2.0f);
        EXPECT_EQ(Active(), TOP_ON);
        // The two checks sit on either side of the 2-second mark: at 60 frames a second, the first
        // comes after about 118 frames and the second after about 121. This leaves room for a
        // frame of rounding in either direction.
        runner.RunSeconds(2.0 - 2 * FRAME);
        EXPECT_EQ(Active(), TOP_ON);
        runner.RunSeconds(3 * FRAME);
        EXPECT_EQ(Active(), DEFAULT_ON);
        EXPECT_EQ(switcher->CurrentCamera(), Cam::Default);
        // The time scale is shared by the whole program, so it is put back before the next round
        // and for the tests that follow.
        engine::Time::SetTimeScale(1.0f);
        // The cameras and the switcher are separate root objects, so each has to be destroyed
        // before Build makes a new set in this world.
        for (engine::VirtualCamera* vcam : vcams)
            world.DestroyImmediate(&vcam->GetSceneObject());
        world.DestroyImmediate(&switcher->GetSceneObject());
    }
}

TEST_F(CameraSwitcherTest, APermanentSwitchInBetweenDoesNotCancelTheReturn)
{
    struct Case
    {
        Cam between;
        std::vector<bool> afterBetween;
    };
    for (const Case& c : {Case{Cam::SideCamera, SIDE_ON}, Case{Cam::Default, DEFAULT_ON}})
    {
        SCOPED_TRACE(NameOf(c.between));
        Build();
        switcher->SwitchCameraTemporary(Cam::TopCamera, 2.0f);
        runner.RunSeconds(1.0);
        switcher->SwitchCameraPermanent(c.between);
        EXPECT_EQ(Active(), c.afterBetween);
        // The temporary switch started at 0 and was due to end at 2.0 seconds. The permanent
        // switch came at 1.0, and this runs on to 2.1, just past the original end.
        runner.RunSeconds(1.1);
        // Back on the default either way; returning to the camera already current leaves it on.
        EXPECT_EQ(Active(), DEFAULT_ON);
        EXPECT_EQ(switcher->CurrentCamera(), Cam::Default);
        for (engine::VirtualCamera* vcam : vcams)
            world.DestroyImmediate(&vcam->GetSceneObject());
        world.DestroyImmediate(&switcher->GetSceneObject());
    }
}

TEST_F(CameraSwitcherTest, ThePendingReturnDiesWithTheSwitcher)
{
    Build();
    switcher->SwitchCameraTemporary(Cam::SideCamera, 1.0f);
    // Only the switcher goes; the cameras are not its children and stay. With nobody left to
    // switch back, SideCamera remains on well after its 1 second is over.
    world.Destroy(&switcher->GetSceneObject());
    runner.RunSeconds(2.0);
    EXPECT_EQ(Active(), SIDE_ON);
}

TEST_F(CameraSwitcherTest, ConfigurationMistakesAreReportedAndSwitchNothing)
{
    engine::SceneObject* extra = world.CreateObject("SecondTop");
    extra->SetActive(false);
    auto* secondTop = extra->AddComponent<engine::VirtualCamera>();
    // Capturing starts before Build because the duplicate is reported while the switcher wakes.
    // The first entry of a kind wins, so TopCamera still resolves to vcams[1] afterwards.
    engine::LogCapture log;
    Build({{Cam::TopCamera, secondTop}});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"TopCamera\" twice"), 1);
    EXPECT_EQ(switcher->VCamFor(Cam::TopCamera), vcams[1]);

    // The list is Default, TopCamera, SideCamera and the second TopCamera, so erasing from index 2
    // also removes the duplicate. Awake is then called by hand to make the switcher read the
    // shortened list.
    switcher->m_Configs.erase(switcher->m_Configs.begin() + 2, switcher->m_Configs.end()); // no SideCamera
    switcher->Awake();
    switcher->SwitchCameraPermanent(Cam::SideCamera);
    switcher->SwitchCameraTemporary(Cam::SideCamera, 1.0f);
    EXPECT_EQ(switcher->VCamFor(Cam::SideCamera), nullptr);
    // One report each from the permanent switch, the temporary switch and VCamFor.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no camera configured for \"SideCamera\""), 3);
    EXPECT_EQ(Active(), DEFAULT_ON);

    switcher->m_Configs.erase(switcher->m_Configs.begin()); // no Default either
    switcher->Awake();
    // Without a Default entry there is no current camera, yet a switch to a configured kind still
    // goes through and makes that kind current.
    EXPECT_EQ(switcher->CurrentCamera(), std::nullopt);
    switcher->SwitchCameraPermanent(Cam::TopCamera);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "configure a \"Default\" camera"), 1);
    EXPECT_EQ(switcher->CurrentCamera(), Cam::TopCamera);
}

TEST_F(CameraSwitcherTest, TheAuthoringActionGathersTheVirtualCamerasOnceOnly)
{
    engine::SceneObject* rig = world.CreateObject("Rig");
    engine::SceneObject* nested = world.CreateObject("NestedCam", rig);
    nested->AddComponent<engine::VirtualCamera>();
    world.CreateObject("TopCam")->AddComponent<engine::VirtualCamera>();
    engine::SceneObject* kept = world.CreateObject("PersistentCam");
    kept->AddComponent<engine::VirtualCamera>();
    world.DontDestroyOnLoad(kept);

    CameraSwitcher* added = AddCameraSwitcherToScene(world);
    ASSERT_NE(added, nullptr);
    engine::SceneObject& holder = added->GetSceneObject();
    EXPECT_EQ(holder.Name(), "CameraSwitcher");
    // The camera is taken out of Rig and placed directly under the switcher's object, however deep
    // it was. The persistent camera is left where it is.
    EXPECT_EQ(nested->Parent(), &holder);
    EXPECT_EQ(world.FindObjectByName("TopCam")->Parent(), &holder);
    EXPECT_EQ(kept->Parent(), nullptr);

    engine::LogCapture log;
    EXPECT_EQ(AddCameraSwitcherToScene(world), nullptr);
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "We already have the SDK manager on the scene! -> CameraSwitcher"),
        1);
}

TEST(CameraShakerTest, ASecondShakeWhileOneRunsIsIgnored)
{
    engine::World world;
    engine::HeadlessRunner runner{world, FRAME};
    engine::SceneObject* cameraObject = world.CreateObject("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->GetTransform().SetPosition({0.0f, 5.0f, -10.0f});
    auto* shaker = world.CreateObject("Shaker")->AddComponent<CameraShaker>();
    engine::TweenManager& tweens = engine::Tweens(world);

    shaker->shake(cameraObject, 0.5f, 1.0f, 10);
    runner.RunSeconds(0.1);
    EXPECT_TRUE(shaker->IsShaking());
    EXPECT_NE(cameraObject->GetTransform().Position(), glm::vec3(0.0f, 5.0f, -10.0f));
    shaker->shake(cameraObject, 0.5f, 1.0f, 10);
    EXPECT_EQ(tweens.ActiveCount(), 1);
    // This reaches about 0.55 seconds. The first shake ends at 0.5, while a second one started at
    // 0.1 would have run until 0.6 and still be active here.
    runner.RunSeconds(0.45);
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_EQ(tweens.ActiveCount(), 0); // one shake of 0.5 s: the ignored call did not extend it
    // The position is compared exactly, so a finished shake must put the camera back without any
    // drift.
    EXPECT_EQ(cameraObject->GetTransform().Position(), glm::vec3(0.0f, 5.0f, -10.0f));

    shaker->shake(cameraObject, 0.5f, 1.0f, 10); // the last one has finished: a new one starts
    EXPECT_TRUE(shaker->IsShaking());

    engine::LogCapture log;
    // The shake started above is still running, so a missing camera is reported even then and not
    // silently ignored as a second shake.
    shaker->shake(world.CreateObject("NoCamera"), 0.5f, 1.0f, 10);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no camera"), 1);
}
