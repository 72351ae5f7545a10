#pragma once
// Plays a World in a desktop window until it quits or the window is closed.
//
// In order: the play script (if any) is read and checked, and a bad one is refused with
// DESKTOP_EXIT_BAD_SCRIPT before anything opens; without a display (no DISPLAY or
// WAYLAND_DISPLAY, and no SDL_VIDEODRIVER chosen) or without an OpenGL context it returns
// DESKTOP_EXIT_NO_DISPLAY; otherwise it opens the window, opens the sound device when the options
// name a sound folder (no device: a warning, and the game plays silent), and runs the loop
// (DesktopBackend.h).
// Each failure is logged as one line under the "Desktop" tag.
#include "engine/desktop/DesktopOptions.h"

#include <string>
#include <vector>

namespace engine
{
class World;
}

namespace engine::desktop
{

int RunDesktop(World& world, const DesktopOptions& options);

// The keys the window system knows by name ("Escape", "Space", "A"; '_' for a space, as in
// "Left_Shift"), in its own order: what a play script's `key` lines may press.
const std::vector<std::string>& KnownKeyNames();

} // namespace engine::desktop
