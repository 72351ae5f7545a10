#pragma once
// Reading a whole file the game depends on, with the limits that keep a bad one from hanging or
// exhausting the game: only a regular file is read (a FIFO, a device or a folder is refused before any
// read), never more than the size allowed for its kind, and the game's own stores never follow a link.
#include "engine/core/Result.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine
{

enum class FileKind
{
    Save,     // the save file: written by the game, never read through a link
    Settings, // the stored settings: as above
    Asset,    // a data asset of the game's content
    Script,   // a play script given on the command line
};

struct FileReadLimit
{
    std::size_t maxBytes;
    // Authoring files may be links (a checkout, a shared folder); the game's own stores may not, so a
    // link planted in the data folder can neither feed nor receive them.
    bool followLinks;
    const char* name; // "save file", as messages say it
};

FileReadLimit LimitFor(FileKind kind);

// The content of `path`. Fails, with the path and the reason, when it is missing or unreadable, is not
// a regular file, is a link where links are refused, or is larger than the kind allows.
Result<std::string> ReadWholeFile(const std::filesystem::path& path, FileKind kind);

} // namespace engine
