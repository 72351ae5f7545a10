// The engine's frame against a plain loop of virtual calls over the same components.
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr int COMPONENTS = 10000;

struct Ticker : engine::Component
{
    int ticks = 0;
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

// The smallest update that moves by time, as most game code does.
struct TimedTicker : engine::Component
{
    float elapsed = 0.0f;
    void Update() override { benchmark::DoNotOptimize(elapsed += engine::Time::DeltaTime()); }
};

template <class T>
void RunFrames(benchmark::State& state)
{
    engine::World world;
    world.GetTime().fixedDeltaTime = 1.0f; // no physics steps: measure the Update and LateUpdate passes
    for (int i = 0; i < COMPONENTS; ++i)
        world.CreateObject("T")->AddComponent<T>();
    world.Frame(1.0 / 60.0); // Start runs in the first frame
    for (auto _ : state)
        world.Frame(1.0 / 60.0);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * COMPONENTS,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameDispatch_Components(benchmark::State& state)
{
    RunFrames<Ticker>(state);
}
BENCHMARK(BM_FrameDispatch_Components)->Unit(benchmark::kMicrosecond);

// The same frame with every Update reading the frame's delta time.
void BM_FrameDispatch_ReadingDeltaTime(benchmark::State& state)
{
    RunFrames<TimedTicker>(state);
}
BENCHMARK(BM_FrameDispatch_ReadingDeltaTime)->Unit(benchmark::kMicrosecond);

// The same components, made the same way, called by a bare loop: what the frame adds is its own cost.
void BM_FrameDispatch_PlainVirtual(benchmark::State& state)
{
    engine::World world;
    std::vector<engine::Component*> objects;
    for (int i = 0; i < COMPONENTS; ++i)
        objects.push_back(world.CreateObject("T")->AddComponent<Ticker>());
    for (auto _ : state)
    {
        for (engine::Component* o : objects)
            o->Update();
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * COMPONENTS,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDispatch_PlainVirtual)->Unit(benchmark::kMicrosecond);
} // namespace
