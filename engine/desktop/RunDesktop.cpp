#include "engine/desktop/RunDesktop.h"

#include "engine/core/Log.h"
#include "engine/desktop/DesktopBackend.h"
#include "engine/desktop/DisplayCheck.h"
#include "engine/desktop/MixerAudioOutput.h"
#include "engine/desktop/PlayScript.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace engine::desktop
{
namespace
{
constexpr const char* TAG = "Desktop";
}

const std::vector<std::string>& KnownKeyNames()
{
    // Every scancode's name that maps back to a key; the tables need no initialised video.
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> found;
        for (int code = 0; code < SDL_NUM_SCANCODES; ++code)
        {
            std::string name = SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
            if (name.empty() || SDL_GetKeyFromName(name.c_str()) == SDLK_UNKNOWN)
                continue;
            std::replace(name.begin(), name.end(), ' ', '_');
            if (std::find(found.begin(), found.end(), name) == found.end())
                found.push_back(name);
        }
        return found;
    }();
    return names;
}

int RunDesktop(World& world, const DesktopOptions& options)
{
    ScriptPlayer player;
    if (!options.scriptPath.empty())
    {
        ScriptLimits limits;
        limits.windowWidth = options.windowWidth;
        limits.windowHeight = options.windowHeight;
        limits.keyNames = KnownKeyNames();
        const Result<PlayScript> parsed = LoadPlayScript(options.scriptPath, limits);
        if (!parsed)
        {
            Log::Error(TAG, options.scriptPath + ": " + parsed.Error());
            return DESKTOP_EXIT_BAD_SCRIPT;
        }
        player = ScriptPlayer(parsed.Value());
    }
    if (!HasDisplay())
    {
        Log::Error(TAG,
                   "no display: neither DISPLAY nor WAYLAND_DISPLAY is set (SDL_VIDEODRIVER picks a driver)");
        return DESKTOP_EXIT_NO_DISPLAY;
    }
    // On the heap: in the browser Run hands the frames to the page and never returns, and the
    // stack this was called on is reused by them.
    auto backend = std::make_unique<DesktopBackend>(world, options);
    if (const Status opened = backend->OpenWindow(); !opened)
    {
        Log::Error(TAG, "no display: " + opened.Error());
        return DESKTOP_EXIT_NO_DISPLAY;
    }
    if (const Status started = backend->StartRenderers(); !started)
    {
        Log::Error(TAG, "renderer did not start: " + started.Error());
        return DESKTOP_EXIT_FAILED;
    }
    // Destroyed before the backend, which shuts SDL down.
    auto sound = std::make_unique<MixerAudioOutput>(options.soundDir);
    if (!options.soundDir.empty())
        if (const Status opened = sound->Open(); !opened)
            Log::Warning(TAG, opened.Error() + "; the game plays without sound");
    return backend->Run(std::move(player));
}

} // namespace engine::desktop
