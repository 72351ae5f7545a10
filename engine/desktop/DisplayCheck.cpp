/*
 * Reports a display when at least one of three environment variables is set, an empty value
 * counting the same as unset.
 */
#include "engine/desktop/DisplayCheck.h"

#include <cstdlib>

namespace engine::desktop
{

bool HasDisplay(const std::function<const char*(const char*)>& getEnv)
{
    auto isSet = [&](const char* name)
    {
        const char* value = getEnv ? getEnv(name) : std::getenv(name);
        return value && *value;
    };
    return isSet("SDL_VIDEODRIVER") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

} // namespace engine::desktop
