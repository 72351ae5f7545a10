#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/QuitSignal.h"
#include "engine/core/SaveHealth.h"
#include "engine/core/World.h"
#include "game/GameSession.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/FirstScene.h"
#include "game/sim/LevelPlay.h"
#include "game/sim/LevelResult.h"
#include "game/sim/ShopBot.h"
#include "game/sim/SimMode.h"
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
    if (!ParseSimMode(options.mode))
        return Error("unknown mode \"" + options.mode + "\"; the modes are: " + KnownSimModes());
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
    const int scene = ResolveScene(world, options.scene);
    if (scene <= 0)
        return Error("unknown gameplay scene \"" + options.scene + "\"");
    SetFirstGameplayScene(scene);
    session.Start(0);

    engine::HeadlessRunner runner(world, options.frameStep);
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
    LevelPlay play(session, runner, options);
    std::optional<ShopBot> shopper;
    if (options.shop)
        shopper.emplace(world, runner);
    int stuck = 0;
    for (int played = 0; played < options.levels; ++played)
    {
        std::string error;
        std::optional<LevelResult> result = play.PlayNext(error);
        if (!result)
            return Error(error);
        int rank = 0;
        if (shopper)
            rank = shopper->RankAfterLevel(result->won);
        const bool more = played + 1 < options.levels;
        if (more)
            play.Continue(*result);
        if (shopper)
        {
            // At the next level's start screen: the row and the shop button are there.
            if (more)
                shopper->Shop(result->level, result->won);
            const ShopReport report = shopper->Report(rank);
            result->balance = report.balance;
            result->upgrades = report.upgrades;
            result->rank = report.rank;
        }
        std::cout << OutcomeLine(*result) << std::endl;
        if (result->stuck)
        {
            ++stuck;
            std::fprintf(stderr,
                         "tarvix sim: level %d did not end within %g s (seed %u, the character in %s)\n",
                         result->level, options.levelSeconds, options.seed, result->stuckIn.c_str());
        }
    }
    if (shopper)
        std::fprintf(stderr, "tarvix sim: coins credited %ld, spent %ld, held %d\n", shopper->Credited(),
                     shopper->Spent(), shopper->Held());
    session.Close();
    const int saved = SaveFailureExit();
    return stuck > 0 ? SIM_EXIT_STUCK : saved;
}

} // namespace game
