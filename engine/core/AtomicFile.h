#pragma once
// Durable whole-file writes and the recovery that goes with them (POSIX). Reading is in FileRead.h.
//
// WriteFileAtomic is how every file the game owns (settings, saves) reaches the disk: a reader, or the
// next start after a crash or a power cut, sees either the old file or the new one, never a mix or a
// truncated file. Every call goes through FileCalls::Current().
#include "engine/core/FileIdentity.h"
#include "engine/core/Result.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine
{

// Writes `bytes` to a new temporary file next to `path` (`<name>.tmp`, created exclusively and never
// through a link: a stale one is removed first, and a name that cannot be freed, a folder say, gives way
// to `<name>.tmp-<pid>-<n>`), flushes it to the disk, renames it over `path`, then flushes the directory
// so the rename itself survives a power cut.
// On failure (no space, I/O error, permission, ...) the old file is left as it was, the temporary file is
// removed, and the error names the path, the step and the system's reason.
// One exception: if only the final directory flush fails, the new file is already in place, but the
// result still reports the failure, since the rename may not be durable.
// Links are never followed: if `path` itself is a symbolic link, the link is replaced by the new file and
// its target left untouched (a warning says so).
// When `written` is given, it receives the new file's identity, taken from the flushed temporary file
// before the rename, so a change made to `path` right after the rename is not mistaken for this write.
Status WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                       std::optional<FileIdentity>* written = nullptr);

// Renames a file that could not be read to `<name>.corrupt-YYYYMMDD-HHMMSS` (UTC) next to it, with
// `-1`, `-2`, ... appended if that name is taken, so the player's data is kept for inspection instead of
// being overwritten by the next save. A link is moved as a link. Returns the new path.
Result<std::filesystem::path> MoveAsideCorrupt(const std::filesystem::path& path);

} // namespace engine
