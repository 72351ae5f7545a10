// One raise of an event with ten code listeners and no configured callbacks.
#include "Modules/SDK-Module/EventDelegateManager.h"
#include "Modules/SDK-Module/EventManager.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

namespace
{
// Passing the counter through DoNotOptimize keeps the compiler from dropping the handler's work.
struct Listener
{
    int heard = 0;
    void OnEvent(const std::any&) { benchmark::DoNotOptimize(++heard); }
};

void BM_EventBus_Trigger10(benchmark::State& state)
{
    engine::World world;
    engine::SceneObject* object = world.CreateObject("EventManager");
    object->AddComponent<Tarvix::Tech::EventDelegateManager>();
    auto* bus = object->AddComponent<Tarvix::Tech::EventManager>();
    bus->Init();
    // Sized once, since the bus is handed each listener's address and growing the vector
    // afterwards could move them.
    std::vector<Listener> listeners(10);
    for (Listener& l : listeners)
        bus->StartListening(Tarvix::Tech::Bindings::Events::OnPlayerDead,
                            Tarvix::Tech::TarvixEvent::Of(&l, &Listener::OnEvent));
    // Listeners are registered before the loop, so only the raise is timed.
    for (auto _ : state)
        bus->TriggerEvent(Tarvix::Tech::Bindings::Events::OnPlayerDead);
}
BENCHMARK(BM_EventBus_Trigger10);
} // namespace
