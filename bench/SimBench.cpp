// Headless runs of slash-action levels through the real screens and a scripted finger: 100 levels
// played by the win bot (levels and frames per second of wall time, the share won, the process's
// peak memory) and 1,000 played by the monkey, a careless player (levels per second, and the
// levels that neither were won nor lost in time: the goal is none).
#include "ScratchDir.h"

#include "Modules/SDK-Module/DBManager.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "flow/HCController.h"
#include "game/GameSession.h"
#include "game/sim/LevelPlay.h"
#include "game/sim/LevelResult.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace
{
void BM_Sim100Levels(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    long frames = 0;
    long levels = 0;
    long won = 0;
    for (auto _ : state)
    {
        bench::ScratchDir dir;
        game::GameSession session(dir.Path());
        game::SimOptions options;
        options.mode = "slash";
        engine::HeadlessRunner runner(session.World(), options.frameStep);
        session.Start(0);
        game::LevelPlay play(session, runner, options);
        for (int i = 0; i < 100; ++i)
        {
            const auto result = play.PlayNext();
            if (!result)
            {
                state.SkipWithError(result.Error().c_str());
                return;
            }
            ++levels;
            won += result->won ? 1 : 0;
            play.Continue(*result);
        }
        frames += session.World().GetTime().frameCount;
        session.Close();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["levels_per_s"] =
        benchmark::Counter(static_cast<double>(levels), benchmark::Counter::kIsRate);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["won_share"] = levels > 0 ? static_cast<double>(won) / static_cast<double>(levels) : 0.0;
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_Sim100Levels)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A returning player's save, at `level`.
void WriteLevelRecord(const std::filesystem::path& dir, int level)
{
    std::ofstream(dir / Tarvix::Tech::DBManager::DB_FILE_NAME)
        << nlohmann::json{{Tarvix::Tech::HCController::PAYLOAD_KEY, {{"CurrentLevelNumber", level}}}};
}

// A hundred levels from each shipped level on (the monkey seldom gets far by itself), each block
// with its own seed.
void BM_Monkey1000Levels(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    constexpr int SHIPPED_LEVELS = 10;
    constexpr int LEVELS_FROM_EACH = 100;
    long levels = 0;
    long won = 0;
    long stuck = 0;
    long frames = 0;
    for (auto _ : state)
        for (int first = 1; first <= SHIPPED_LEVELS; ++first)
        {
            bench::ScratchDir dir;
            WriteLevelRecord(dir.Path(), first);
            game::GameSession session(dir.Path());
            game::SimOptions options;
            options.mode = "slash";
            options.bot = game::BotGoal::Monkey;
            options.seed = static_cast<std::uint32_t>(first);
            engine::HeadlessRunner runner(session.World(), options.frameStep);
            session.Start(0);
            game::LevelPlay play(session, runner, options);
            for (int i = 0; i < LEVELS_FROM_EACH; ++i)
            {
                const auto result = play.PlayNext();
                if (!result)
                {
                    state.SkipWithError(result.Error().c_str());
                    return;
                }
                ++levels;
                won += result->won ? 1 : 0;
                if (result->stuck)
                {
                    ++stuck;
                    std::fprintf(stderr, "%s\n", game::OutcomeLine(*result).c_str());
                }
                play.Continue(*result);
            }
            frames += session.World().GetTime().frameCount;
            session.Close();
        }
    state.counters["levels_per_s"] =
        benchmark::Counter(static_cast<double>(levels), benchmark::Counter::kIsRate);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["won_share"] = levels > 0 ? static_cast<double>(won) / static_cast<double>(levels) : 0.0;
    state.counters["stuck"] = static_cast<double>(stuck);
}
BENCHMARK(BM_Monkey1000Levels)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
} // namespace
