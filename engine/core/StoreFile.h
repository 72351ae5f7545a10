#pragma once
// How a store the game owns (stored settings, the save file) opens its one JSON file.
//
// The policy, shared so that every store behaves alike: a missing file is an empty store; a file that
// cannot be read, does not parse, nests too deeply or holds something the store never writes is moved
// aside (kept for inspection, see MoveAsideCorrupt), an error naming both paths is logged, and the store
// starts from defaults. Nothing is thrown and nothing else is lost.
#include "engine/core/FileRead.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/JsonFwd.h"
#include "engine/core/Result.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine
{

enum class StoreOpenStatus
{
    Loaded,    // the file was read
    Missing,   // no file yet: the store starts empty
    Recovered, // the file was bad: moved aside, the store starts empty
};

struct StoreOpenResult
{
    StoreOpenStatus status = StoreOpenStatus::Missing;
    // Why the file was refused (Recovered only).
    std::string error;
    // Where the bad file went (Recovered only); empty if even the move failed.
    std::filesystem::path asidePath;
};

// Checks a parsed document and takes what it needs from it (it may move out of `document`). Fails, saying
// why, if the document is not something the store writes; the store must then hold nothing from it.
using StoreFileAccept = std::function<Status(nlohmann::json& document)>;

// Reads and parses `path` (within the limits of `kind`, see FileRead.h) and hands it to `accept`, applying
// the policy above; `tag` is the log tag. When `bytes` is given and the file is loaded, it receives the
// file's bytes as read (a store compares its next commit with them).
StoreOpenResult LoadStoreFile(const std::filesystem::path& path, std::string_view tag, FileKind kind,
                              const StoreFileAccept& accept, int maxDepth = JSON_MAX_DEPTH,
                              std::string* bytes = nullptr);

} // namespace engine
