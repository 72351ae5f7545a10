#pragma once
// Whether a window can be asked for at all. Without DISPLAY the window system would quietly fall
// back to an offscreen driver and "open" an invisible window; a player should be told instead.
// Naming a driver in SDL_VIDEODRIVER (offscreen for tests) counts as a display.
#include <functional>
#include <string>

namespace engine::desktop
{

// `getEnv` returns the variable's value, or nullptr when it is unset (std::getenv by default).
bool HasDisplay(const std::function<const char*(const char*)>& getEnv = {});

} // namespace engine::desktop
