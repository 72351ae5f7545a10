#include "PlayCommand.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/GameSession.h"
#include "game/modes/GameModes.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/FirstScene.h"
#include "game/scenes/GameSounds.h"
#include "game/sim/LevelWatch.h"

#include <cstdio>
#include <memory>

#if TARVIX_HAS_DESKTOP
#include "engine/desktop/DisplayCheck.h"
#include "engine/desktop/PlaceholderAdNetwork.h"
#include "engine/desktop/RunDesktop.h"
#endif

#if TARVIX_HAS_DESKTOP
namespace
{
// The line of the mode whose scene is playing; the slash line where no mode's scene is loaded.
std::string LevelLine(const engine::World& world, const game::LevelResult& result)
{
    const engine::Scene* scene = world.ActiveScene();
    const game::GameMode* mode = scene ? game::GameModeOfScene(scene->Name()) : nullptr;
    return mode && mode->levelLine ? mode->levelLine(world, result) : game::OutcomeLine(result);
}
} // namespace
#endif

int RunPlay(const PlayOptions& options)
{
#if TARVIX_HAS_DESKTOP
    if (!engine::desktop::HasDisplay())
    {
        std::fprintf(stderr,
                     "tarvix play: no display to open a window on; use `tarvix sim` to play headless\n");
        return 2;
    }
    // The session and what watches it live on the heap: in the browser RunDesktop hands the frames
    // to the page and never returns, and the stack it was called on is reused by them.
    const auto owned = std::make_unique<game::GameSession>(options.saveDir);
    game::GameSession& session = *owned;
    if (!options.scene.empty())
    {
        const int scene = game::ResolveScene(session.World(), options.scene);
        if (scene < 0)
        {
            std::fprintf(stderr, "tarvix play: unknown scene \"%s\"\n", options.scene.c_str());
            return 2;
        }
        if (scene > 0)
            game::SetFirstGameplayScene(scene);
    }
    // In the window ads are the placeholder's, shown over the game (the session's own goes behind it).
    const auto ads = std::make_unique<engine::desktop::PlaceholderAdNetwork>(session.World());
    session.Start(0);
    // Each level's outcome on stdout, the line `tarvix sim` prints for the mode played, so a
    // scripted run in the window can be checked the same way.
    const auto watch = std::make_unique<game::LevelWatch>(session);
    const int hook =
        session.World().AddStageHook(engine::FrameStage::AfterRoutines,
                                     [&watch = *watch, &world = session.World()]
                                     {
                                         if (const auto result = watch.Observe())
                                         {
                                             std::printf("%s\n", LevelLine(world, *result).c_str());
                                             std::fflush(stdout);
                                         }
                                     });
    engine::desktop::DesktopOptions desktop;
    desktop.scriptPath = options.script;
    desktop.screenshotDir = options.screenshotDir;
    desktop.soundDir = game::SoundsDir().string();
    const int code = engine::desktop::RunDesktop(session.World(), desktop);
    session.World().RemoveStageHook(hook);
    switch (code)
    {
    case engine::desktop::DESKTOP_EXIT_NO_DISPLAY:
        std::fprintf(stderr,
                     "tarvix play: no display to open a window on; use `tarvix sim` to play headless\n");
        return 2;
    case engine::desktop::DESKTOP_EXIT_BAD_SCRIPT:
        return 2; // the script's bad line was reported with its number
    default:
        return code;
    }
#else
    (void)options;
    std::fprintf(stderr,
                 "tarvix play: this build has no window backend; use `tarvix sim` to play headless\n");
    return 2;
#endif
}
