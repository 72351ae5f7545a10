#pragma once
// Which file a path names and whether it changed: its device, inode, size and modification time. A
// rename keeps them, so the identity of a temporary file taken before it replaces its target is the
// target's afterwards, until anyone writes, touches or replaces it.
#include <filesystem>
#include <optional>

namespace engine
{

struct FileIdentity
{
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedSeconds = 0;
    long long modifiedNanoseconds = 0;

    bool operator==(const FileIdentity& other) const = default;
};

// Of the file at `path` itself (a link is not followed); nothing when that is no regular file.
std::optional<FileIdentity> FileIdentityOf(const std::filesystem::path& path);
// Of an open file.
std::optional<FileIdentity> FileIdentityOf(int fd);

} // namespace engine
