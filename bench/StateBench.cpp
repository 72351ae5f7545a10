// State behaviours: one change between two states, an owner created from a twelve-state asset (the size of
// the largest owner in the game), and reading such an asset from JSON.
#include "states/IStateBehaviour.h"
#include "states/StateConfigSO.h"
#include "states/StateFields.h"
#include "states/StateFor.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
using namespace Tarvix::Tech;

class BenchOwner : public IStateBehaviour<BenchOwner>
{
};

// N is not used in the body; it only makes each instantiation a distinct type, so one class body
// can serve twelve registrations.
template <int N>
class BenchState : public IState
{
public:
    // Handing the counter to DoNotOptimize keeps the increment from being optimised away, so
    // entering a state leaves some work to measure.
    void OnStateEnter() override { benchmark::DoNotOptimize(++m_Entered); }
    void BindFields(StateFields& fields) override
    {
        fields.Field("m_Speed", m_Speed);
        fields.Field("m_Label", m_Label);
    }
    float m_Speed = 1.0f;
    std::string m_Label = "state";
    int m_Entered = 0;
};

// Indices 0 to 11 are registered for the same owner type, each under its own name string.
TARVIX_STATE_FOR(BenchState<0>, BenchOwner, "Tarvix::Tech::Bench::State0");
TARVIX_STATE_FOR(BenchState<1>, BenchOwner, "Tarvix::Tech::Bench::State1");
TARVIX_STATE_FOR(BenchState<2>, BenchOwner, "Tarvix::Tech::Bench::State2");
TARVIX_STATE_FOR(BenchState<3>, BenchOwner, "Tarvix::Tech::Bench::State3");
TARVIX_STATE_FOR(BenchState<4>, BenchOwner, "Tarvix::Tech::Bench::State4");
TARVIX_STATE_FOR(BenchState<5>, BenchOwner, "Tarvix::Tech::Bench::State5");
TARVIX_STATE_FOR(BenchState<6>, BenchOwner, "Tarvix::Tech::Bench::State6");
TARVIX_STATE_FOR(BenchState<7>, BenchOwner, "Tarvix::Tech::Bench::State7");
TARVIX_STATE_FOR(BenchState<8>, BenchOwner, "Tarvix::Tech::Bench::State8");
TARVIX_STATE_FOR(BenchState<9>, BenchOwner, "Tarvix::Tech::Bench::State9");
TARVIX_STATE_FOR(BenchState<10>, BenchOwner, "Tarvix::Tech::Bench::State10");
TARVIX_STATE_FOR(BenchState<11>, BenchOwner, "Tarvix::Tech::Bench::State11");

std::shared_ptr<StateConfigSO> TwelveStateAsset()
{
    auto asset = std::make_shared<StateConfigSO>();
    // The asset is set up from the owner's type alone; no state is listed here by hand.
    asset->ReinitializeForType(typeid(BenchOwner));
    return asset;
}

BenchOwner* MakeOwner(engine::World& world, std::shared_ptr<StateConfigSO> asset)
{
    // The batch stays open until the function returns, so the owner receives its asset before the
    // batch ends. Keep the assignment inside this scope.
    engine::World::SpawnBatch batch(world);
    auto* owner = world.CreateObject("Owner")->AddComponent<BenchOwner>();
    owner->m_StateConfigSO = std::move(asset);
    return owner;
}

void BM_State_ChangeBetweenTwo(benchmark::State& state)
{
    engine::World world;
    BenchOwner* owner = MakeOwner(world, TwelveStateAsset());
    bool flip = false;
    for (auto _ : state)
    {
        // Flipped before use, so the first pass asks for state 0, the second for state 11, the
        // third for state 0 again. Consecutive passes never ask for the same state.
        flip = !flip;
        if (flip)
            owner->ChangeState<BenchState<0>>();
        else
            owner->ChangeState<BenchState<11>>();
    }
}
BENCHMARK(BM_State_ChangeBetweenTwo);

void BM_State_OwnerCreationTwelveStates(benchmark::State& state)
{
    engine::World world;
    auto asset = TwelveStateAsset();
    for (auto _ : state)
    {
        // The shared pointer is copied, so the passes reuse one asset and building it stays
        // outside the timing.
        BenchOwner* owner = MakeOwner(world, asset);
        benchmark::DoNotOptimize(owner->StateCount());
        // Destroying the owner inside the loop keeps owners from piling up in the world; its cost
        // is therefore part of the figure.
        world.DestroyImmediate(&owner->GetSceneObject());
    }
}
BENCHMARK(BM_State_OwnerCreationTwelveStates);

void BM_State_LoadTwelveStateAsset(benchmark::State& state)
{
    // The text is produced once before the loop, so writing JSON is not timed.
    const std::string text = TwelveStateAsset()->ToJson();
    for (auto _ : state)
    {
        StateConfigLoad load = StateConfigSO::LoadFromJson("bench.json", text);
        benchmark::DoNotOptimize(load.asset->StatesList.size());
    }
    // Gives throughput as well as time: 1,000 passes over a 4,000-byte text count as 4,000,000
    // bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_State_LoadTwelveStateAsset);

} // namespace
