/*
 * Builds the idle mode's scene from the outside in: light, level host, the managers under that
 * host, then the joystick, the player it steers and the camera that follows the player.
 * IdleSceneStart receives the player and the camera once both exist. Last comes the controller,
 * which is made only if none is there yet, so entering the scene again reuses the one with its
 * levels already loaded.
 */
#include "game/idle/IdleArcadeScene.h"

#include "Modules/SDK-Module/BaseGameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIRect.h"
#include "flow/LevelManager.h"
#include "game/idle/IdleCameraFollow.h"
#include "game/idle/IdleLevel.h"
#include "game/idle/IdleMenuButton.h"
#include "game/idle/IdlePlayerTemplate.h"
#include "game/idle/IdleSceneStart.h"
#include "game/idle/customers/ShopCustomerManager.h"
#include "game/idle/upgrades/IdleUpgrades.h"
#include "game/scenes/GameScreens.h"
#include "game/scenes/LevelHost.h"
#include "game/ui/UIBuilder.h"

namespace game
{
namespace
{
void SetTheIdleLook(engine::World& world)
{
    engine::RenderSettings& look = engine::RenderSettings::Of(world);
    look.clearColor = {0.33f, 0.42f, 0.52f, 1.0f};
    // Without fog the clear colour is simply what shows around the edges of the shop floor.
    look.fog = false;
    look.ambientLight = {0.55f, 0.55f, 0.58f, 1.0f};
    engine::SceneObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetEulerAngles({60.0f, -25.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->color = {1.0f, 0.97f, 0.92f, 1.0f};
    light->intensity = 1.0f;
}

// Anywhere below the HUD's top strip: the stick appears where the finger goes down.
engine::Joystick* BuildJoystick(engine::World& world)
{
    engine::SceneObject* canvas = ui::MakeCanvas(world, "JoystickCanvas", -1);
    engine::SceneObject* area = world.CreateObject(IDLE_JOYSTICK_NAME, canvas);
    // The stick reacts only within this rectangle, so its size and offset decide how much of the
    // screen can start a walk.
    area->AddComponent<engine::UIRect>()->Place({0.0f, 0.0f}, {0.0f, 120.0f}, {540.0f, 840.0f}, {0.0f, 0.0f});
    auto* stick = area->AddComponent<engine::Joystick>();
    stick->radius = 90.0f;
    // Returned so that the player can be wired straight to this stick instead of searching for it
    // by name.
    return stick;
}

IdleCameraFollow* BuildIdleCamera(engine::World& world, engine::SceneObject& player)
{
    engine::SceneObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 50.0f;
    // At the usual distance the camera sits about 24 units from the player, the length of (21,
    // -12), so 200 leaves ample room for a larger m_Distance.
    camera->farClipPlane = 200.0f;
    auto* follow = cameraObject->AddComponent<IdleCameraFollow>();
    follow->m_Target = player.Handle();
    // Must come after the target is set, as Snap does nothing without one. It spares the first
    // frames a glide from the world's origin to the player.
    follow->Snap();
    return follow;
}
} // namespace

void BuildIdleArcadeScene(engine::Scene&)
{
    // Everything is created in the current world, so that must already be the world this scene is
    // being built for.
    engine::World& world = engine::CurrentWorld();
    SetTheIdleLook(world);

    Tarvix::Tech::GameManager* host = &BuildLevelHost(world);
    // The managers and the scene start hang under the host, so they share its lifetime.
    engine::SceneObject* hostObject = &host->GetSceneObject();

    // Customers come in once the zones are ready; the shop floor points them at its doors.
    engine::SceneObject* customersNode = world.CreateObject("CustomerManager", hostObject);
    // The component has to be on the node before the host can find a manager through the handle it
    // is given next.
    customersNode->AddComponent<ShopCustomerManager>();
    host->m_ManagerTransforms.push_back(customersNode->Handle());
    BuildIdleUpgrades(world, *hostObject);

    engine::Joystick* stick = BuildJoystick(world);
    BuildIdleMenuButton(world);
    // The player starts at the origin and takes the joystick here, which is why the stick is built
    // first.
    engine::SceneObject* player = BuildIdlePlayer(world, glm::vec3(0.0f), stick);
    // Needs the finished player, since the camera snaps to its position straight away.
    IdleCameraFollow* camera = BuildIdleCamera(world, *player);
    auto* start = world.CreateObject("IdleSceneStart", hostObject)->AddComponent<IdleSceneStart>();
    // Both links are weak, so the start component does not keep the player or the camera alive.
    start->m_Player = player->Handle();
    start->m_Camera = engine::WeakOf(camera);
    // The shop floor is built by the controller when this scene has loaded.
    EnsureIdleArcadeController(world);
}

} // namespace game
