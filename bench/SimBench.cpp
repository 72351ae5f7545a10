// A headless run of 100 slash-action levels played by the bot through the real screens and a
// scripted finger: levels and frames per second of wall time, the share won, and the process's
// peak memory.
#include "ScratchDir.h"

#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/GameSession.h"
#include "game/sim/LevelPlay.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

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
            std::string error;
            const auto result = play.PlayNext(error);
            if (!result)
            {
                state.SkipWithError(error.c_str());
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
} // namespace
