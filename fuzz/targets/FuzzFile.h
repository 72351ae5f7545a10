#pragma once
// Fuzz inputs that the code under test reads from a file: written to one scratch folder per process,
// on a memory file system when there is one, so each input costs microseconds, not a disk write.
#include "engine/core/Log.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz
{

// Every bad input is logged by the code under test; printed, those lines would cost more than the run.
inline void SilenceLog()
{
    static const bool silenced = []
    {
        engine::Log::Warning("fuzz", "engine log lines are silenced while fuzzing");
        spdlog::set_level(spdlog::level::off); // the engine's logger exists now
        return true;
    }();
    (void)silenced;
}

inline const std::filesystem::path& ScratchDir()
{
    static const std::filesystem::path dir = []
    {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "tarvix-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

inline std::filesystem::path WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path path = ScratchDir() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

// Removes what the code under test left besides the input (moved-aside copies, temporary files).
inline void ClearScratch()
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ScratchDir(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

// The property a target checks besides "no crash": a broken one aborts, which the fuzzer reports.
inline void Require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace fuzz
