// Opening the shop: from the press of the start screen's SHOP button to the first frame that shows
// the shop's buttons (the scene switch, the catalogue read, the tabs, items and preview built),
// headless on the game's fixed frame step. Each round goes back to the level untimed.
#include "ScratchDir.h"

#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/scenes/ShopScene.h"
#include "game/sim/SimOptions.h"
#include "game/ui/ButtonNames.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_Shop_OpenFromTheStartScreen(benchmark::State& state)
{
    bench::ScratchDir dir;
    game::GameSession session{dir.Path()};
    engine::HeadlessRunner runner{session.World(), game::SimOptions{}.frameStep};
    engine::ScriptedFingers fingers{session.World()};
    engine::World& world = session.World();
    session.Start(0);
    auto shown = [&](const char* name) { return engine::FindButton(world, name) != nullptr; };
    runner.RunUntil([&] { return shown(game::ButtonNames::TAP_TO_START); }, 600);
    long frames = 0;
    for (auto _ : state)
    {
        const auto at = engine::FindButtonCenter(world, game::ShopButtons::OPEN_SHOP);
        if (!at)
        {
            state.SkipWithError("no SHOP button on the start screen");
            break;
        }
        fingers.Tap(engine::ScriptTime::Next(), *at);
        const long before = world.GetTime().frameCount;
        runner.RunUntil([&] { return shown(game::ShopButtons::EXIT); }, 600);
        frames = world.GetTime().frameCount - before;
        state.PauseTiming();
        fingers.Tap(engine::ScriptTime::Next(), *engine::FindButtonCenter(world, game::ShopButtons::EXIT));
        runner.RunUntil([&] { return shown(game::ButtonNames::TAP_TO_START); }, 600);
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_Shop_OpenFromTheStartScreen)->Unit(benchmark::kMillisecond)->Iterations(20);
} // namespace
