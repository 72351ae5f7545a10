/*
 * Reads a file in two stages: first it settles what the path is, then it copies the bytes under a
 * size limit. The kind picks the limits, and each failure leaves through one lambda that adds the
 * kind and path. Type and size are taken from the open descriptor, so they describe the very file
 * being read, even if the path is replaced meanwhile.
 */
#include "engine/core/FileRead.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{
namespace
{
constexpr std::size_t MIB = 1024 * 1024;

const char* TypeOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISLNK(mode))
        return "a symbolic link";
    return "not a regular file";
}

// Closes on every way out.
struct Descriptor
{
    // Negative means nothing is open, so a failed open closes nothing.
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};
} // namespace

FileReadLimit LimitFor(FileKind kind)
{
    switch (kind)
    {
    case FileKind::Save:
        return {16 * MIB, false, "save file"};
    case FileKind::Settings:
        return {1 * MIB, false, "settings file"};
    case FileKind::Asset:
        return {16 * MIB, true, "data asset"};
    case FileKind::Script:
        return {1 * MIB, true, "script"};
    }
    return {1 * MIB, false, "file"};
}

Result<std::string> ReadWholeFile(const std::filesystem::path& path, FileKind kind)
{
    const FileReadLimit limit = LimitFor(kind);
    auto fail = [&](const std::string& reason)
    {
        return Result<std::string>::Failure(
            fmt::format("cannot read the {} {}: {}", limit.name, path.string(), reason));
    };

    const std::string linkRefused =
        fmt::format("it is a symbolic link, and a {} is never read through a link", limit.name);
    if (!limit.followLinks)
    {
        // This early look gives the clear message; O_NOFOLLOW below still refuses a link put in
        // place between the two calls.
        struct stat link = {};
        if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            return fail(linkRefused);
    }
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (limit.followLinks ? 0 : O_NOFOLLOW);
    Descriptor file;
    // A signal can interrupt the open before it completes, which is no failure of the file, so it
    // is tried again.
    do
        file.fd = ::open(path.c_str(), flags);
    while (file.fd < 0 && errno == EINTR);
    // With O_NOFOLLOW, ELOOP is how a link as the last path component shows up. Where links are
    // followed it means a chain that never resolves, and keeps the system's text.
    if (file.fd < 0)
        return fail(errno == ELOOP && !limit.followLinks ? linkRefused : std::string(std::strerror(errno)));

    struct stat info = {};
    if (::fstat(file.fd, &info) != 0)
        return fail(std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return fail(
            fmt::format("it is {}, and a {} must be a regular file", TypeOf(info.st_mode), limit.name));
    const auto tooLarge = [&](std::size_t size)
    {
        return fail(fmt::format("it is {} bytes or more, larger than the {} bytes a {} may have", size,
                                limit.maxBytes, limit.name));
    };
    if (static_cast<std::uintmax_t>(info.st_size) > limit.maxBytes)
        return tooLarge(static_cast<std::size_t>(info.st_size));

    // One byte past the limit is read, so a file that grew after the check is still caught.
    std::string content(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t length = 0;
    // Only a read of 0 ends the loop, since one read may return less than was asked. A steady
    // 10-byte file gets an 11-byte buffer: 10 bytes arrive, the next read returns 0, and the spare
    // byte is trimmed.
    for (;;)
    {
        if (length == content.size())
        {
            if (length > limit.maxBytes)
                return tooLarge(length);
            // The buffer must grow here, because a read into zero remaining space would return 0
            // and pass for the end of the file. Eleven full bytes become 22, and the cap of limit
            // plus one still leaves room to notice an oversized file.
            content.resize(std::min(content.size() * 2, limit.maxBytes + 1));
        }
        const ssize_t n = ::read(file.fd, content.data() + length, content.size() - length);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return fail(std::strerror(errno));
        }
        if (n == 0)
            break;
        length += static_cast<std::size_t>(n);
    }
    if (length > limit.maxBytes)
        return tooLarge(length);
    content.resize(length);
    return Result<std::string>::Success(std::move(content));
}

} // namespace engine
