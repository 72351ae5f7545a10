#include "engine/core/StoreFile.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace engine
{
namespace
{
StoreOpenResult SetAside(const std::filesystem::path& path, std::string_view tag, std::string reason)
{
    StoreOpenResult result;
    result.status = StoreOpenStatus::Recovered;
    result.error = std::move(reason);
    std::string moveError;
    result.asidePath = MoveAsideCorrupt(path, &moveError);
    if (result.asidePath.empty())
        Log::Error(tag, fmt::format("{} is unreadable ({}) and could not be moved aside ({}); starting from "
                                    "defaults, and the next save will replace it",
                                    path.string(), result.error, moveError));
    else
        Log::Error(tag, fmt::format("{} is unreadable ({}); moved it aside to {} and starting from defaults",
                                    path.string(), result.error, result.asidePath.string()));
    return result;
}
} // namespace

StoreOpenResult LoadStoreFile(const std::filesystem::path& path, std::string_view tag,
                              const StoreFileAccept& accept, int maxDepth)
{
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found)
        return StoreOpenResult{StoreOpenStatus::Missing, {}, {}};

    std::string error;
    std::optional<std::string> text = ReadWholeFile(path, &error);
    if (!text)
        return SetAside(path, tag, error);
    std::optional<nlohmann::json> document = ParseJsonBounded(*text, maxDepth, error);
    if (!document)
        return SetAside(path, tag, error);
    if (!accept(*document, error))
        return SetAside(path, tag, error);
    return StoreOpenResult{StoreOpenStatus::Loaded, {}, {}};
}

} // namespace engine
