// One frame of the shipped success screen over its level, headless (no rendering): the meter's
// needle swinging, its sector lit and its texts rewritten, and 60 coins in flight to the coin
// panel (a new burst of 60 whenever the last one has landed). The figure is CPU time per frame
// outside rendering, the level's own frame work included.
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/MultiplierMeter.h"
#include "Modules/UI-Module/UIManager.h"
#include "ScratchDir.h"
#include "currency/CoinCollectEffect.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/scenes/GameScreens.h"
#include "game/ui/ButtonNames.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Tarvix::Tech;

void BM_SuccessScreen_FrameWithMeterAnd60Coins(benchmark::State& state)
{
    bench::ScratchDir dir;
    game::GameSession session(dir.Path());
    session.Start(0); // the splash builds the persistent host, then goes on to the level
    engine::World& world = session.World();
    engine::HeadlessRunner runner(world);
    if (!runner.RunUntil(
            [&] { return engine::FindButton(world, game::ButtonNames::TAP_TO_START) != nullptr; }, 600))
    {
        state.SkipWithError("the level never became ready");
        return;
    }
    MultiplierMeter* meter = game::FindMultiplierMeter(world);
    meter->coinsEarnedInLevel = 24;
    TarvixSDK::Instance()->GetManager<UIManager>()->ShowCanvasScreen(
        Bindings::GameCanvasScreenTypes::GameOverSuccessScreen);
    CoinCollectEffect* coins = meter->m_CoinCollectEffect.Get();
    runner.Run(2);
    const int burst = static_cast<int>(state.range(0));
    long frames = 0;
    long inFlight = 0;
    for (auto _ : state)
    {
        if (burst > 0 && coins->CoinsInFlight() == 0)
        {
            state.PauseTiming();
            coins->PickCoins(burst);
            runner.RunSeconds(0.3); // the burst waits a quarter second
            state.ResumeTiming();
        }
        runner.Run(1);
        ++frames;
        inFlight += coins->CoinsInFlight();
    }
    state.counters["coins_in_flight"] = frames ? static_cast<double>(inFlight) / frames : 0.0;
    state.counters["needle_stopped"] = meter->IsStopped() ? 1 : 0;
}
// Arg: coins per burst (0: the meter alone, for comparison).
BENCHMARK(BM_SuccessScreen_FrameWithMeterAnd60Coins)->Arg(0)->Arg(60)->Unit(benchmark::kMicrosecond);

} // namespace
