#pragma once
// Durable whole-file writes and the reads and recovery that go with them (POSIX).
//
// WriteFileAtomic is how every file the game owns (settings, saves) reaches the disk: a reader, or the
// next start after a crash or a power cut, sees either the old file or the new one, never a mix or a
// truncated file.
#include "engine/core/IoResult.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// Writes `bytes` to `<path>.tmp` in the same directory, flushes it to the disk, renames it over `path`,
// then flushes the directory so the rename itself survives a power cut.
// On failure (no space, I/O error, permission, ...) the old file is left as it was, the temporary file is
// removed, and the result names the path, the step and the system's reason.
// One exception: if only the final directory flush fails, the new file is already in place, but the
// result still reports the failure, since the rename may not be durable.
IoResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// The whole content of a file, or nothing if it cannot be opened or read (then `error`, if given,
// says why). A missing file and an unreadable one both give nothing: callers that treat them
// differently test for existence first.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr);

// Renames a file that could not be read to `<name>.corrupt-YYYYMMDD-HHMMSS` (UTC) next to it, with
// `-1`, `-2`, ... appended if that name is taken, so the player's data is kept for inspection instead of
// being overwritten by the next save. Returns the new path, or an empty path if the rename failed
// (then `error`, if given, says why).
std::filesystem::path MoveAsideCorrupt(const std::filesystem::path& path, std::string* error = nullptr);

} // namespace engine
