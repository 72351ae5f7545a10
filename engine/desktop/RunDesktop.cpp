#include "engine/desktop/RunDesktop.h"

#include "engine/core/Log.h"
#include "engine/desktop/DesktopBackend.h"
#include "engine/desktop/DisplayCheck.h"
#include "engine/desktop/MixerAudioOutput.h"
#include "engine/desktop/PlayScript.h"

#include <SDL.h>

#include <algorithm>

namespace engine::desktop
{
namespace
{
constexpr const char* TAG = "Desktop";
}

bool IsKnownKeyName(const std::string& name)
{
    if (name.empty())
        return false;
    std::string spaced = name;
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    return SDL_GetKeyFromName(spaced.c_str()) != SDLK_UNKNOWN;
}

int RunDesktop(World& world, const DesktopOptions& options)
{
    ScriptPlayer player;
    if (!options.scriptPath.empty())
    {
        ScriptLimits limits;
        limits.windowWidth = options.windowWidth;
        limits.windowHeight = options.windowHeight;
        limits.isKeyName = IsKnownKeyName;
        const ScriptParseResult parsed = LoadPlayScript(options.scriptPath, limits);
        if (!parsed.ok)
        {
            Log::Error(TAG, options.scriptPath + ": " + parsed.Message());
            return DESKTOP_EXIT_BAD_SCRIPT;
        }
        player = ScriptPlayer(parsed.script);
    }
    if (!HasDisplay())
    {
        Log::Error(TAG,
                   "no display: neither DISPLAY nor WAYLAND_DISPLAY is set (SDL_VIDEODRIVER picks a driver)");
        return DESKTOP_EXIT_NO_DISPLAY;
    }
    DesktopBackend backend(world, options);
    std::string error;
    switch (backend.Open(error))
    {
    case DesktopBackend::OpenResult::Opened:
        break;
    case DesktopBackend::OpenResult::NoDisplay:
        Log::Error(TAG, "no display: " + error);
        return DESKTOP_EXIT_NO_DISPLAY;
    case DesktopBackend::OpenResult::Failed:
        Log::Error(TAG, "renderer did not start: " + error);
        return DESKTOP_EXIT_FAILED;
    }
    // Destroyed before the backend, which shuts SDL down.
    MixerAudioOutput sound(options.soundDir);
    if (!options.soundDir.empty())
        if (const Status opened = sound.Open(); !opened)
            Log::Warning(TAG, opened.Error() + "; the game plays without sound");
    return backend.Run(std::move(player));
}

} // namespace engine::desktop
