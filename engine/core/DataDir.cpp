#include "engine/core/DataDir.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <fmt/format.h>
#include <string>
#include <system_error>

namespace engine
{
namespace
{
std::filesystem::path& Override()
{
    static std::filesystem::path path;
    return path;
}

const char* Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::filesystem::path ChooseDirectory()
{
    if (!Override().empty())
        return Override();
    if (const char* dir = Variable("TARVIX_DATA_DIR"))
        return dir;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = Variable("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "tarvix";
    if (const char* home = Variable("HOME"))
        return std::filesystem::path(home) / ".local" / "share" / "tarvix";
    // No home at all (a bare service account): keep data next to where the game runs rather than nowhere.
    return std::filesystem::path("tarvix-data");
}
} // namespace

std::filesystem::path DataDirectory()
{
    std::filesystem::path dir = ChooseDirectory();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        Log::Error("DataDir",
                   fmt::format("cannot create the data folder {}: {}", dir.string(), ec.message()));
    return dir;
}

void SetDataDirectory(const std::filesystem::path& path)
{
    Override() = path;
}

} // namespace engine
