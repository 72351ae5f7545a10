/*
 * Works out the asset folder afresh on each call, so a new override or changed environment
 * variable shows at the next lookup.
 */
#include "engine/core/AssetDir.h"

#include <cstdlib>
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

std::filesystem::path ProgramFolder()
{
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without /proc (another system), the working folder stands in for the program's.
    return ec ? std::filesystem::current_path(ec) : program.parent_path();
}
} // namespace

std::filesystem::path AssetDirectory()
{
    if (!Override().empty())
        return Override();
    // An empty variable counts as unset.
    if (const char* dir = std::getenv("TARVIX_ASSET_DIR"); dir && *dir)
        return dir;
    // For /opt/game/bin/run, the program folder is /opt/game/bin, its parent /opt/game, and the
    // result /opt/game/share/tarvix/assets.
    return (ProgramFolder().parent_path() / "share" / "tarvix" / "assets").lexically_normal();
}

void SetAssetDirectory(const std::filesystem::path& path)
{
    Override() = path;
}

} // namespace engine
