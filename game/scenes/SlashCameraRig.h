#pragma once
// The gameplay scene's cameras: the main camera (tagged "MainCamera") driven by a camera brain,
// and a CameraSwitcher with one virtual camera per kind of GameSceneCameras.h:
//   Default    behind and above the character, looking ahead of it (portrait 540 x 960);
//   TopCamera  high above a target group that a combat area fills with the character and the
//              area's camera target; FightFraming places it so the whole fight is in view below
//              the HUD while the path is drawn.
// The way back to Default is a slow blend. The main camera carries a CameraShake (the
// CameraShaker on the switcher's object drives it). Only the Default virtual camera starts
// active, as the switcher expects.
namespace engine
{
class SceneObject;
class World;
} // namespace engine

namespace game
{

inline constexpr const char* MAIN_CAMERA_NAME = "Main Camera";

void BuildSlashCameraRig(engine::World& world, engine::SceneObject& player);

} // namespace game
