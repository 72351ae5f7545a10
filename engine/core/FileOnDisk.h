#pragma once
// What a store last read from or wrote to its file, so that a commit of the same bytes can be skipped:
// the bytes and the file's identity then (see FileIdentity.h). A commit is only skipped while the file
// is still that very file, so another writer, a touch, a deleted file or a restored backup all make
// the next commit write again.
#include "engine/core/FileIdentity.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

class FileOnDisk
{
public:
    // The file of `identity` holds `bytes`.
    void Remember(const FileIdentity& identity, std::string bytes);
    // Nothing is known: after a failed write the file may hold the old bytes or the new ones.
    void Forget();
    // True when `path` is still the file remembered and `bytes` are what it holds.
    bool Holds(const std::filesystem::path& path, std::string_view bytes) const;

private:
    std::optional<FileIdentity> m_Identity;
    std::string m_Bytes;
};

} // namespace engine
