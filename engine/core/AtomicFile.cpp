#include "engine/core/AtomicFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{
namespace
{
std::string Reason(int error)
{
    return std::strerror(error);
}

// Opens, retrying when a signal interrupts the call.
int OpenRetrying(const char* path, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

int FsyncRetrying(int fd)
{
    int rc;
    do
        rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    return rc;
}

// write() may write less than asked (a signal, a full pipe, a size cap): loop until every byte is out.
bool WriteAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size())
    {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
        {
            // No progress and no error: give up rather than spin.
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::filesystem::path DirectoryOf(const std::filesystem::path& path)
{
    std::filesystem::path dir = path.parent_path();
    return dir.empty() ? std::filesystem::path(".") : dir;
}
} // namespace

IoResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::path tmp = path;
    tmp += ".tmp";

    auto fail = [&](const char* step, const std::filesystem::path& subject, int error)
    {
        return IoResult::Failure(fmt::format("cannot write {}: {} {} failed: {}", path.string(), step,
                                             subject.string(), Reason(error)));
    };

    int fd = OpenRetrying(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail("creating", tmp, errno);

    // Until the rename, the target is untouched: any failure only has to drop the temporary file.
    auto abandon = [&](const char* step)
    {
        int error = errno;
        if (fd >= 0)
            ::close(fd);
        ::unlink(tmp.c_str());
        return fail(step, tmp, error);
    };

    if (!WriteAll(fd, bytes))
        return abandon("writing");
    // Without this the rename can reach the disk before the data does, and a power cut leaves an empty file.
    if (FsyncRetrying(fd) != 0)
        return abandon("flushing");
    int closed = ::close(fd);
    fd = -1;
    // close() can report a deferred write error (network file systems); EINTR still closes the descriptor.
    if (closed != 0 && errno != EINTR)
        return abandon("closing");
    if (::rename(tmp.c_str(), path.c_str()) != 0)
        return abandon("renaming");

    // The rename is an entry in the directory: flush the directory so it survives a power cut too.
    std::filesystem::path dir = DirectoryOf(path);
    int dirFd = OpenRetrying(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return fail("opening directory", dir, errno);
    int synced = FsyncRetrying(dirFd);
    int syncError = errno;
    ::close(dirFd);
    // EINVAL: this file system cannot flush directories; there is nothing more to do.
    if (synced != 0 && syncError != EINVAL)
        return fail("flushing directory", dir, syncError);
    return IoResult::Success();
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error)
{
    auto fail = [&](int code) -> std::optional<std::string>
    {
        if (error)
            *error = fmt::format("cannot read {}: {}", path.string(), Reason(code));
        return std::nullopt;
    };

    int fd = OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);

    struct stat info = {};
    if (::fstat(fd, &info) != 0)
    {
        int code = errno;
        ::close(fd);
        return fail(code);
    }

    // One byte more than the size, so the read that reports the end needs no second allocation.
    std::string content;
    content.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096);
    std::size_t length = 0;
    for (;;)
    {
        if (length == content.size())
            content.resize(content.size() * 2);
        ssize_t n = ::read(fd, content.data() + length, content.size() - length);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            int code = errno;
            ::close(fd);
            return fail(code);
        }
        if (n == 0)
            break;
        length += static_cast<std::size_t>(n);
    }
    ::close(fd);
    content.resize(length);
    return content;
}

std::filesystem::path MoveAsideCorrupt(const std::filesystem::path& path, std::string* error)
{
    std::time_t now = std::time(nullptr);
    std::tm utc = {};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);

    const std::string base = path.string() + ".corrupt-" + stamp;
    std::filesystem::path aside = base;
    // Two bad files in the same second (or a clock set back) must not overwrite an earlier one.
    // A name whose status cannot be read counts as free: the rename then reports the real problem.
    auto taken = [](const std::filesystem::path& candidate)
    {
        std::error_code ec;
        auto type = std::filesystem::symlink_status(candidate, ec).type();
        return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
    };
    for (int counter = 1; taken(aside); ++counter)
        aside = base + "-" + std::to_string(counter);

    if (::rename(path.c_str(), aside.c_str()) != 0)
    {
        if (error)
            *error =
                fmt::format("cannot move {} aside to {}: {}", path.string(), aside.string(), Reason(errno));
        return {};
    }
    return aside;
}

} // namespace engine
