/*
 * Opens a store's JSON file in steps: check that it exists, read it, parse it within a depth
 * limit, then let the store's callback accept it. A failure to read, parse or accept goes through
 * SetAside, which turns the reason into a Recovered result.
 */
#include "engine/core/StoreFile.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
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
    // A failed move still gives Recovered; asidePath then stays empty.
    Result<std::filesystem::path> aside = MoveAsideCorrupt(path);
    if (!aside)
        Log::Error(tag, fmt::format("{} is unreadable ({}) and could not be moved aside ({}); starting from "
                                    "defaults, and the next save will replace it",
                                    path.string(), result.error, aside.Error()));
    else
    {
        result.asidePath = aside.Value();
        Log::Error(tag, fmt::format("{} is unreadable ({}); moved it aside to {} and starting from defaults",
                                    path.string(), result.error, result.asidePath.string()));
    }
    return result;
}
} // namespace

StoreOpenResult LoadStoreFile(const std::filesystem::path& path, std::string_view tag, FileKind kind,
                              const StoreFileAccept& accept, int maxDepth, std::string* bytes)
{
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link is not taken for a missing file.
    // The error_code overload reports a failed query without throwing a filesystem error.
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found)
        return StoreOpenResult{StoreOpenStatus::Missing, {}, {}};

    Result<std::string> text = ReadWholeFile(path, kind);
    if (!text)
        return SetAside(path, tag, text.Error());
    Result<nlohmann::json> document = ParseJsonBounded(text.Value(), maxDepth);
    if (!document)
        return SetAside(path, tag, document.Error());
    const Status accepted = accept(document.Value());
    if (!accepted)
        return SetAside(path, tag, accepted.Error());
    // Moved out only after acceptance, so a missing or refused file leaves the caller's string
    // untouched.
    if (bytes)
        *bytes = std::move(text.Value());
    return StoreOpenResult{StoreOpenStatus::Loaded, {}, {}};
}

} // namespace engine
