/*
 * Puts together the objects of the forward-stack scene in the order they depend on each other. The
 * level host comes first as the parent of the rules, then the runner, then the StackRun that is
 * pointed at the runner and the coin meter. The camera follows the runner and the HUD is handed
 * the finished StackRun. Nothing moves yet, because the runner's controller is built disabled.
 */
#include "game/forwardstack/StackScene.h"

#include "Modules/ForwardStack-Module/ForwardStackController.h"
#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/SDK-Module/Managers/PlayAudioOnStart.h"
#include "Modules/UI-Module/MultiplierMeter.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "flow/LevelManager.h"
#include "game/forwardstack/StackCamera.h"
#include "game/forwardstack/StackHud.h"
#include "game/forwardstack/StackRun.h"
#include "game/forwardstack/StackTemplates.h"
#include "game/scenes/GameScreens.h"
#include "game/scenes/LevelHost.h"
#include "game/scenes/SlashCameraRig.h"

namespace game
{
namespace
{
void SetTheLook(engine::World& world)
{
    engine::RenderSettings& look = engine::RenderSettings::Of(world);
    look.clearColor = {0.62f, 0.80f, 0.90f, 1.0f};
    look.fog = true;
    // Fog in the background's own colour lets the far track fade into the sky. The two must be
    // changed together, or distant objects stand out as flat shapes.
    look.fogColor = look.clearColor;
    look.fogStartDistance = 40.0f;
    look.fogEndDistance = 120.0f;
    look.ambientLight = {0.50f, 0.52f, 0.58f, 1.0f};
    engine::SceneObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, -25.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->color = {1.0f, 0.97f, 0.92f, 1.0f};
    light->intensity = 1.0f;
}

void BuildCamera(engine::World& world, engine::SceneObject& runner)
{
    engine::SceneObject* object = world.CreateObject(MAIN_CAMERA_NAME);
    object->SetTag(engine::Camera::MAIN_CAMERA_TAG);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    // Well beyond the fog's end at 120, so things are fully fogged before the far plane could cut
    // them off.
    camera->farClipPlane = 300.0f;
    object->AddComponent<StackCamera>()->m_Target = runner.Handle();
}
} // namespace

void BuildForwardStackScene(engine::Scene&)
{
    engine::World& world = engine::CurrentWorld();
    SetTheLook(world);

    engine::SceneObject* hostObject = &BuildLevelHost(world).GetSceneObject();

    engine::SceneObject* runner = MakeStackRunner(world);
    auto* run = world.CreateObject("StackRun", hostObject)->AddComponent<StackRun>();
    // StackRun subscribes to the stack through this handle in OnEnable, so it has to be set before
    // that is called.
    run->m_Runner = engine::WeakOf(runner->GetComponent<Tarvix::Tech::ForwardStackController>());
    // The meter is looked up rather than made here; without one StackRun still works out its
    // payout but has nowhere to show it.
    run->m_Meter = engine::WeakOf(FindMultiplierMeter(world));
    BuildCamera(world, *runner);
    BuildStackHud(world, *run);

    auto* music = world.CreateObject("Music")->AddComponent<Tarvix::Tech::PlayAudioOnStart>();
    music->m_Sound = Tarvix::Tech::Bindings::Sounds::Music;
    music->m_Loop = true;
}

} // namespace game
