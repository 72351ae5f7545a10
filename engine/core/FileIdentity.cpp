/*
 * Both overloads take a stat result through the same conversion, so an identity taken from an open
 * descriptor compares equal to one taken later by path, as long as the file is unchanged.
 */
#include "engine/core/FileIdentity.h"

#include <sys/stat.h>

namespace engine
{
namespace
{
std::optional<FileIdentity> IdentityOf(const struct stat& info)
{
    // After lstat a link shows its own mode, so it ends here too, even when it points to a regular
    // file.
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    FileIdentity identity;
    identity.device = static_cast<unsigned long long>(info.st_dev);
    identity.inode = static_cast<unsigned long long>(info.st_ino);
    identity.size = static_cast<long long>(info.st_size);
    identity.modifiedSeconds = static_cast<long long>(info.st_mtim.tv_sec);
    identity.modifiedNanoseconds = static_cast<long long>(info.st_mtim.tv_nsec);
    return identity;
}
} // namespace

std::optional<FileIdentity> FileIdentityOf(const std::filesystem::path& path)
{
    struct stat info = {};
    if (::lstat(path.c_str(), &info) != 0)
        return std::nullopt;
    return IdentityOf(info);
}

std::optional<FileIdentity> FileIdentityOf(int fd)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return std::nullopt;
    return IdentityOf(info);
}

} // namespace engine
