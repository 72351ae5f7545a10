// The shop floor played headless by the bot through the joystick, as `tarvix sim --mode idle`
// plays it: game minutes per second of wall time over a 30-minute run from a fresh save (the
// frames per second behind them, the zones bought at the end, the process's peak memory).
#include "ScratchDir.h"

#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/GameSession.h"
#include "game/idle/IdleLevel.h"
#include "game/idle/sim/IdlePlay.h"
#include "game/scenes/FirstScene.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace
{
void BM_IdleSim30Minutes(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    constexpr int MINUTES = 30;
    long minutes = 0;
    long frames = 0;
    int zones = 0;
    for (auto _ : state)
    {
        bench::ScratchDir dir;
        game::GameSession session(dir.Path());
        engine::HeadlessRunner runner(session.World(), 1.0 / 60.0);
        game::SetFirstGameplayScene(session.World().BuildIndexOf(game::IDLE_ARCADE_SCENE));
        session.Start(0);
        game::IdlePlay play(session.World(), runner, game::BotGoal::Win, 1);
        if (const engine::Status started = play.Start(); !started)
        {
            state.SkipWithError(started.Error().c_str());
            return;
        }
        const long startFrame = session.World().GetTime().frameCount;
        game::IdleMinute last;
        for (int m = 0; m < MINUTES; ++m)
            last = play.PlayMinute();
        frames += session.World().GetTime().frameCount - startFrame;
        minutes += MINUTES;
        zones = last.zones;
        session.Close();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["game_minutes_per_s"] =
        benchmark::Counter(static_cast<double>(minutes), benchmark::Counter::kIsRate);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["zones_bought"] = zones;
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_IdleSim30Minutes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
} // namespace
