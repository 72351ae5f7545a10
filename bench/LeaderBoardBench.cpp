// Building the leaderboard of the gameplay scene: 100 rows with their texts and generated names,
// the frame in which the board starts, as a won level's scene pays for it.
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "game/scenes/LeaderBoardPanel.h"
#include "leaderboard/LeaderBoardManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
void BM_LeaderBoard_Build100Rows(benchmark::State& state)
{
    std::size_t rows = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        engine::HeadlessRunner runner(*world, 1.0 / 60.0);
        state.ResumeTiming();
        Tarvix::Tech::LeaderBoardManager* board = game::BuildLeaderBoard(*world);
        runner.Run(1); // Start builds the rows
        rows = board->Rows().size();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LeaderBoard_Build100Rows)->Unit(benchmark::kMillisecond);
} // namespace
