// Cost of the tween manager's frame: many running move tweens, and a burst of short-lived ones
// (a coin burst creates three tweens per coin in one frame).
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
void BM_TweenAdvance_Moves(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    world.GetTime().fixedDeltaTime = 1.0f; // no physics steps in the frames measured
    engine::TweenManager& tweens = engine::Tweens(world);
    for (int i = 0; i < count; ++i)
        tweens.Move(world.CreateObject("T")->GetTransform(), glm::vec3(1, 2, 3), 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    for (auto _ : state)
        tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenAdvance_Moves)->Arg(1000)->Arg(10000);

void BM_TweenBurst_CreateRunAndEnd(benchmark::State& state)
{
    const int coins = static_cast<int>(state.range(0));
    engine::World world;
    engine::TweenManager& tweens = engine::Tweens(world);
    std::vector<engine::Transform*> sprites;
    for (int i = 0; i < coins; ++i)
        sprites.push_back(&world.CreateObject("Coin")->GetTransform());
    for (auto _ : state)
    {
        for (engine::Transform* t : sprites)
        {
            tweens.LocalMoveX(*t, 1.0f, 0.5f);
            tweens.LocalMoveY(*t, 1.0f, 0.6f);
            tweens.Move(*t, glm::vec3(0, 10, 0), 0.75f).SetDelay(0.6f);
        }
        for (int frame = 0; frame < 90; ++frame) // 1.5 s at 60 frames per second: all end
            tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.counters["tweens_per_burst"] = static_cast<double>(coins) * 3;
}
BENCHMARK(BM_TweenBurst_CreateRunAndEnd)->Arg(60)->Unit(benchmark::kMicrosecond);
} // namespace
