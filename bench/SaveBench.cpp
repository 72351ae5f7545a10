// What a commit of a ~1 MB save costs, next to the least any atomic JSON write can cost: the same data
// dumped by the JSON library and written by hand (temporary file, write, flush, rename, directory flush).
// The gap is SaveStore's own overhead. Times are wall-clock: flushing to disk is waiting, not computing.
#include "BenchData.h"
#include "ScratchDir.h"

#include "engine/save/SaveStore.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace
{
void BM_SaveStoreCommit_1MB(benchmark::State& state)
{
    bench::ScratchDir dir;
    engine::SaveStore store;
    store.Open(dir.Path() / "save.json");
    for (bench::BenchRecord& record : bench::MakeBenchRecords())
        store.SetJson(record.key, std::move(record.value));

    for (auto _ : state)
    {
        engine::Status result = store.Commit();
        if (!result)
        {
            state.SkipWithError(result.Error().c_str());
            break;
        }
    }
    std::error_code ec;
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(dir.Path() / "save.json", ec));
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_SaveStoreCommit_1MB)->UseRealTime()->Unit(benchmark::kMillisecond);

// The floor: dump and an atomic write by hand, no error reporting beyond "it failed".
bool WriteByHand(const std::filesystem::path& path, const std::string& bytes)
{
    const std::string tmp = path.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size())
    {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return ::close(fd), false;
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(tmp.c_str(), path.c_str()) != 0)
        return false;
    int dirFd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return false;
    const bool synced = ::fsync(dirFd) == 0;
    ::close(dirFd);
    return synced;
}

void BM_BareJsonAtomicWrite_1MB(benchmark::State& state)
{
    bench::ScratchDir dir;
    nlohmann::json document = nlohmann::json::object();
    for (bench::BenchRecord& record : bench::MakeBenchRecords())
        document[record.key] = std::move(record.value);
    const auto path = dir.Path() / "save.json";

    std::int64_t size = 0;
    for (auto _ : state)
    {
        const std::string bytes = document.dump();
        size = static_cast<std::int64_t>(bytes.size());
        if (!WriteByHand(path, bytes))
        {
            state.SkipWithError("hand-written atomic write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_BareJsonAtomicWrite_1MB)->UseRealTime()->Unit(benchmark::kMillisecond);

// Serialising alone, to show how much of a commit is the disk and how much is the JSON library.
void BM_JsonDump_1MB(benchmark::State& state)
{
    nlohmann::json document = nlohmann::json::object();
    for (bench::BenchRecord& record : bench::MakeBenchRecords())
        document[record.key] = std::move(record.value);
    for (auto _ : state)
        benchmark::DoNotOptimize(document.dump());
}
BENCHMARK(BM_JsonDump_1MB)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
