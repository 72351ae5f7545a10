/*
 * Builds the runner mode's scene in the current world: look and sun, level host, runner, camera,
 * payout, music and finally the controller. The order follows what the steps hand on: the payout
 * is created under the host object, and the camera is placed from the runner's position and
 * follows its handle. The scene parameter is not used; everything goes into
 * engine::CurrentWorld().
 */
#include "game/runner/RunnerScene.h"

#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/SDK-Module/Managers/PlayAudioOnStart.h"
#include "Modules/UI-Module/MultiplierMeter.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "flow/LevelManager.h"
#include "game/runner/RunnerController.h"
#include "game/runner/RunnerPayout.h"
#include "game/runner/RunnerTemplates.h"
#include "game/scenes/GameScreens.h"
#include "game/scenes/LevelHost.h"

namespace game
{
namespace
{
// Where the runner waits for the start: on the first piece, a little past its start.
constexpr glm::vec3 RUNNER_START{0.0f, 0.0f, 2.0f};
// Relative to the runner, as is LOOK_AHEAD. With the runner at (0, 0, 2), the camera stands at (0,
// 5.5, -5.5) and looks at (0, 0, 9).
constexpr glm::vec3 FOLLOW_OFFSET{0.0f, 5.5f, -7.5f};
constexpr glm::vec3 LOOK_AHEAD{0.0f, 0.0f, 7.0f};
constexpr float FIELD_OF_VIEW = 60.0f;

void SetTheRunnerLook(engine::World& world)
{
    engine::RenderSettings& look = engine::RenderSettings::Of(world);
    look.clearColor = {0.98f, 0.78f, 0.60f, 1.0f}; // an evening sky, to tell the mode apart
    look.fog = true;
    // Fog in the colour of the sky lets the far track fade into the background. It is complete at
    // 120, well before the camera's far plane at 300, so geometry is not seen being cut off.
    look.fogColor = look.clearColor;
    look.fogStartDistance = 40.0f;
    look.fogEndDistance = 120.0f;
    look.ambientLight = {0.50f, 0.48f, 0.52f, 1.0f};
    engine::SceneObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, -25.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->color = {1.0f, 0.94f, 0.86f, 1.0f};
    light->intensity = 1.0f;
}

void BuildCamera(engine::World& world, engine::SceneObject& runner)
{
    const glm::vec3 start = runner.GetTransform().Position();
    engine::SceneObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
    // The same offsets go to the virtual camera below, so the view already has its framing before
    // the follow camera takes over.
    cameraObject->GetTransform().SetPosition(start + FOLLOW_OFFSET);
    cameraObject->GetTransform().LookAt(start + LOOK_AHEAD);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->farClipPlane = 300.0f;
    auto* brain = cameraObject->AddComponent<engine::CameraBrain>();
    // Holds the camera weakly, because the brain keeps this callback and the camera could be
    // destroyed before it is called.
    brain->fieldOfViewSink = [handle = engine::WeakOf(camera)](float fov)
    {
        if (engine::Camera* c = handle.Get())
            c->fieldOfView = fov;
    };
    auto* follow = world.CreateObject("VCam_Runner")->AddComponent<engine::VirtualCamera>();
    follow->fieldOfView = FIELD_OF_VIEW;
    follow->follow = runner.Handle();
    follow->followOffset = FOLLOW_OFFSET;
    follow->lookAt = runner.Handle();
    follow->lookAtOffset = LOOK_AHEAD;
}
} // namespace

void BuildRunnerScene(engine::Scene&)
{
    engine::World& world = engine::CurrentWorld();
    SetTheRunnerLook(world);

    engine::SceneObject* hostObject = &BuildLevelHost(world).GetSceneObject();

    engine::SceneObject* runner = BuildRunnerCharacter(world, RUNNER_START);
    BuildCamera(world, *runner);
    // The meter is looked up once, here, so it must exist by now for the payout to reach it.
    world.CreateObject("RunnerPayout", hostObject)->AddComponent<RunnerPayout>()->m_Meter =
        engine::WeakOf(FindMultiplierMeter(world));
    auto* music = world.CreateObject("Music")->AddComponent<Tarvix::Tech::PlayAudioOnStart>();
    music->m_Sound = Tarvix::Tech::Bindings::Sounds::Music;
    music->m_Loop = true;
    // The level is built by the controller when this scene has loaded.
    EnsureRunnerController(world, RUNNER_SCENE);
}

} // namespace game
