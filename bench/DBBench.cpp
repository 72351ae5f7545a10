// A commit of the game's save store holding about 1 MB of records; compare with
// BM_BareJsonAtomicWrite_1MB, the same data written by hand.
#include "BenchData.h"
#include "ScratchDir.h"

#include "Modules/SDK-Module/DBManager.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_CommitDB_1MB(benchmark::State& state)
{
    bench::ScratchDir dir;
    engine::World world;
    auto* db = world.CreateObject("DBManager")->AddComponent<Tarvix::Tech::DBManager>();
    db->m_SaveDirectory = dir.Path();
    db->Init();
    for (bench::BenchRecord& record : bench::MakeBenchRecords())
        db->SetPayloadJson(record.key, std::move(record.value));
    for (auto _ : state)
    {
        engine::Status result = db->CommitDB();
        if (!result)
        {
            state.SkipWithError(result.Error().c_str());
            break;
        }
    }
}
BENCHMARK(BM_CommitDB_1MB)->UseRealTime()->Unit(benchmark::kMillisecond);
} // namespace
