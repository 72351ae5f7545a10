/*
 * Builds the cameras of a gameplay scene around a player that is already in place. The two virtual
 * cameras describe views, the switcher pairs each with a camera binding, and the brain on the main
 * camera carries out the blends and passes the field of view on. The player's position is read
 * once for the opening pose; after that the follow view tracks the player by handle.
 */
#include "game/scenes/SlashCameraRig.h"

#include "Modules/SDK-Module/Managers/CameraShaker.h"
#include "Modules/SDK-Module/Managers/CameraSwitcher.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenSize.h"
#include "game/scenes/FightFraming.h"
#include "game/ui/HudLayout.h"

namespace game
{
namespace
{
// With the look-ahead below, the view drops 8.5 over 14.5 forward, about 30 degrees down.
constexpr glm::vec3 DEFAULT_FOLLOW_OFFSET{0.0f, 9.0f, -8.5f};
constexpr glm::vec3 DEFAULT_LOOK_AHEAD{0.0f, 0.5f, 6.0f};
// Also sets the angle of the fight view: 18 up and 8 back is about 66 degrees down.
constexpr glm::vec3 TOP_FOLLOW_OFFSET{0.0f, 18.0f, -8.0f};
constexpr float FIELD_OF_VIEW = 60.0f;
// Back to the follow view after a fight: slower than the way in, so the run picks up smoothly.
constexpr engine::CameraBlend RETURN_BLEND{engine::CameraBlendStyle::EaseInOut, 1.1f};
// Room kept free of the fight along the screen's sides and bottom, in screen pixels.
constexpr float FIGHT_SIDE_MARGIN = 16.0f;
constexpr float FIGHT_BOTTOM_MARGIN = 28.0f;

// Starts each virtual camera with the main camera's field of view, so a blend between them does
// not zoom by itself.
engine::VirtualCamera* MakeVirtualCamera(engine::World& world, engine::SceneObject* parent, const char* name)
{
    engine::SceneObject* object = world.CreateObject(name, parent);
    auto* vcam = object->AddComponent<engine::VirtualCamera>();
    vcam->fieldOfView = FIELD_OF_VIEW;
    return vcam;
}
} // namespace

void BuildSlashCameraRig(engine::World& world, engine::SceneObject& player)
{
    using Tarvix::Tech::Bindings;
    const glm::vec3 start = player.GetTransform().Position();

    engine::SceneObject* cameraObject = world.CreateObject(MAIN_CAMERA_NAME);
    cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
    // The offsets are those of the follow view, so the opening picture matches the one that view
    // asks for.
    cameraObject->GetTransform().SetPosition(start + DEFAULT_FOLLOW_OFFSET);
    cameraObject->GetTransform().LookAt(start + DEFAULT_LOOK_AHEAD);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->farClipPlane = 400.0f;
    auto* brain = cameraObject->AddComponent<engine::CameraBrain>();
    brain->defaultBlend = {engine::CameraBlendStyle::EaseInOut, 0.6f};
    brain->useUnscaledTime = true; // blends finish while the fight runs in slow motion
    // Held weakly, so a field of view that arrives after the camera is gone is dropped.
    brain->fieldOfViewSink = [handle = engine::WeakOf(camera)](float fov)
    {
        if (engine::Camera* c = handle.Get())
            c->fieldOfView = fov;
    };
    cameraObject->AddComponent<engine::CameraShake>(); // the brain adds its offset to the pose

    engine::SceneObject* switcherObject = world.CreateObject("CameraSwitcher");
    auto* switcher = switcherObject->AddComponent<Tarvix::Tech::CameraSwitcher>();
    switcher->MainCamera = engine::WeakOf(camera);
    switcherObject->AddComponent<Tarvix::Tech::CameraShaker>();

    engine::VirtualCamera* follow = MakeVirtualCamera(world, switcherObject, "VCam_Default");
    follow->follow = player.Handle();
    follow->followOffset = DEFAULT_FOLLOW_OFFSET;
    follow->lookAt = player.Handle();
    follow->lookAtOffset = DEFAULT_LOOK_AHEAD;
    // Applies to blends into this view; the top view sets none here and is left with the brain's
    // 0.6 seconds.
    follow->blendIn = RETURN_BLEND;

    engine::SceneObject* groupObject = world.CreateObject("TopCameraTargets", switcherObject);
    auto* group = groupObject->AddComponent<engine::CameraTargetGroup>();
    engine::VirtualCamera* top = MakeVirtualCamera(world, switcherObject, "VCam_TopCamera");
    top->targetGroup = engine::WeakOf(group);
    top->followOffset = TOP_FOLLOW_OFFSET;
    auto* framing = top->GetSceneObject().AddComponent<FightFraming>();
    // The negated offset, (0, -18, 8), points from the camera back to its target, so the two stay
    // in line.
    framing->viewDirection = -TOP_FOLLOW_OFFSET;
    const float width = static_cast<float>(engine::DEFAULT_SCREEN_WIDTH);
    const float height = static_cast<float>(engine::DEFAULT_SCREEN_HEIGHT);
    // Given as x, y, width and height. On a screen 540 wide the side margins leave x 16 and width
    // 508; the height loses both the HUD band and the bottom margin because y starts below the
    // band.
    framing->freeArea = {FIGHT_SIDE_MARGIN, ui::HUD_TOP_BAND, width - 2.0f * FIGHT_SIDE_MARGIN,
                         height - ui::HUD_TOP_BAND - FIGHT_BOTTOM_MARGIN};
    top->GetSceneObject().SetActive(false);

    switcher->m_Configs = {{engine::WeakOf(follow), Bindings::Cameras::Default},
                           {engine::WeakOf(top), Bindings::Cameras::TopCamera}};
}

} // namespace game
