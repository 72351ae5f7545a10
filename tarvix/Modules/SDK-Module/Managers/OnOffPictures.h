#pragma once
// The two pictures of a settings toggle button: child 0 shows "on", child 1 shows "off".
namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

// Activates the picture for `on` and deactivates the other; a missing child is skipped.
void ShowOnOffPicture(engine::SceneObject& button, bool on);

} // namespace Tarvix::Tech
