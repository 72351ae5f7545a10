#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/QuitSignal.h"
#include "engine/core/SaveHealth.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "game/GameSession.h"
#include "game/modes/GameModes.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/FirstScene.h"
#include "game/sim/SimOptions.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace game
{
namespace
{
// A folder for a run that was given none, removed at the end.
struct ScratchFolder
{
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvix-sim-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

int Error(const std::string& message)
{
    std::fprintf(stderr, "tarvix sim: %s\n", message.c_str());
    return 2;
}

// Levels played but not stored must not read as a clean run: the outcome lines stand, the exit code
// and the reason say that the progress was lost.
int SaveFailureExit()
{
    if (engine::SaveHealth::Failures() == 0)
        return 0;
    std::fprintf(stderr, "tarvix sim: progress was not saved (%d failed writes); the last: %s\n",
                 engine::SaveHealth::Failures(), engine::SaveHealth::LastError().c_str());
    return SIM_EXIT_NOT_SAVED;
}
} // namespace

int RunSim(const SimOptions& options)
{
    const GameMode* mode = FindGameMode(options.mode);
    if (!mode)
        return Error("unknown mode \"" + options.mode + "\"; the modes are: " + KnownGameModes());
    ScratchFolder scratch;
    const std::filesystem::path dir = options.saveDir.empty() ? scratch.path : options.saveDir;
    if (dir.empty())
        return Error("cannot create a temporary folder for the run");
    if (options.saveDir.empty())
        std::fprintf(stderr, "tarvix sim: no --save-dir given: the run starts from a fresh save and keeps "
                             "nothing\n");
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        return Error("cannot use the save folder " + dir.string() + ": " + ec.message());

    engine::Log::SetConsoleLevel(engine::LogLevel::Warning); // stdout carries the results
    GameSession session(dir);
    session.Ads().SetFill(options.ads);
    engine::World& world = session.World();
    // Without --scene a mode starts at its own scene.
    const std::string sceneName = options.scene.empty() ? mode->scene : options.scene;
    const int scene = ResolveScene(world, sceneName);
    if (scene <= 0)
        return Error("unknown gameplay scene \"" + sceneName + "\"");
    // A scene given without a mode is played by the mode whose scene it is (the shop's gameplay
    // scene by the first).
    if (options.mode.empty())
        if (const GameMode* own = GameModeOfScene(world.BuildList()[static_cast<std::size_t>(scene)].name))
            mode = own;
    SetFirstGameplayScene(scene);
    session.Start(0);

    engine::HeadlessRunner runner(world, options.frameStep);
    // The wall clock runs with the game's real-time clock, so a run's ad pacing and dates are the
    // same however fast the machine plays it.
    engine::ScopedWallClock clock([start = engine::WallClock::SystemNow()]
                                  { return start + engine::Time::UnscaledNow(); });
    // SIGTERM or SIGINT between two frames: close as a phone would (the store commits), then end.
    engine::InstallQuitSignalHandlers();
    runner.SetBeforeFrame(
        [&session](long)
        {
            if (const int signal = engine::PendingQuitSignal())
            {
                session.Close();
                engine::ExitByQuitSignal(signal);
            }
        });
    SimContext context{session, runner, options};
    const int played = mode->sim(context);
    session.Close();
    const int saved = SaveFailureExit();
    return played != 0 ? played : saved;
}

} // namespace game
