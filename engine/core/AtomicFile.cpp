#include "engine/core/AtomicFile.h"

#include "engine/core/BrowserStorage.h"
#include "engine/core/FileCalls.h"
#include "engine/core/Log.h"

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
// Past this many taken names the folder is not one a save can be written in.
constexpr int MAX_TEMPORARY_NAMES = 16;

std::string Reason(int error)
{
    return std::strerror(error);
}

// Opens, retrying when a signal interrupts the call.
int OpenRetrying(const char* path, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = FileCalls::Current().Open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

int FsyncRetrying(int fd)
{
    int rc;
    do
        rc = FileCalls::Current().Fsync(fd);
    while (rc != 0 && errno == EINTR);
    return rc;
}

// write() may write less than asked (a signal, a full pipe, a size cap): loop until every byte is out.
bool WriteAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size())
    {
        ssize_t n = FileCalls::Current().Write(fd, bytes.data() + done, bytes.size() - done);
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

// A new file of our own for the bytes. Exclusive creation never opens what is already there, a planted
// link least of all; O_NOFOLLOW says so twice.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& tmp)
{
    constexpr int FLAGS = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    tmp = path;
    tmp += ".tmp";
    int fd = OpenRetrying(tmp.c_str(), FLAGS, 0666);
    if (fd >= 0 || errno != EEXIST)
        return fd;
    // Left over from a crash, or planted: unlink removes a link itself, never its target.
    if (FileCalls::Current().Unlink(tmp.c_str()) == 0)
    {
        fd = OpenRetrying(tmp.c_str(), FLAGS, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    // Something that cannot be removed (a folder): write beside it rather than never again.
    const std::string base = path.string() + ".tmp-" + std::to_string(::getpid()) + "-";
    for (int n = 1; n <= MAX_TEMPORARY_NAMES; ++n)
    {
        tmp = base + std::to_string(n);
        fd = OpenRetrying(tmp.c_str(), FLAGS, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void WarnIfLink(const std::filesystem::path& path)
{
    struct stat info = {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return;
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
    Log::Warning("AtomicFile", fmt::format("{} is a symbolic link (to {}); links are not followed, so the "
                                           "link is replaced by a regular file and its target is untouched",
                                           path.string(), ec ? std::string("?") : target.string()));
}
} // namespace

Status WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                       std::optional<FileIdentity>* written)
{
    if (written)
        written->reset();
    FileCalls& calls = FileCalls::Current();
    auto fail = [&](const char* step, const std::filesystem::path& subject, int error)
    {
        return Status::Failure(fmt::format("cannot write {}: {} {} failed: {}", path.string(), step,
                                           subject.string(), Reason(error)));
    };

    std::filesystem::path tmp;
    int fd = CreateTemporary(path, tmp);
    if (fd < 0)
        return fail("creating", tmp, errno);

    // Until the rename, the target is untouched: any failure only has to drop the temporary file.
    auto abandon = [&](const char* step)
    {
        int error = errno;
        if (fd >= 0)
            calls.Close(fd);
        calls.Unlink(tmp.c_str());
        return fail(step, tmp, error);
    };

    if (!WriteAll(fd, bytes))
        return abandon("writing");
    // Without this the rename can reach the disk before the data does, and a power cut leaves an empty file.
    if (FsyncRetrying(fd) != 0)
        return abandon("flushing");
    if (written)
        *written = FileIdentityOf(fd);
    int closed = calls.Close(fd);
    fd = -1;
    // close() can report a deferred write error (network file systems); EINTR still closes the descriptor.
    if (closed != 0 && errno != EINTR)
        return abandon("closing");
    WarnIfLink(path);
    if (calls.Rename(tmp.c_str(), path.c_str()) != 0)
        return abandon("renaming");

    // The rename is an entry in the directory: flush the directory so it survives a power cut too.
    std::filesystem::path dir = DirectoryOf(path);
    int dirFd = OpenRetrying(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const char* notDurable = " (the new file is in place, but a power cut may undo the rename)";
    if (dirFd < 0)
        return Status::Failure(fail("opening directory", dir, errno).Error() + notDurable);
    int synced = FsyncRetrying(dirFd);
    int syncError = errno;
    // Closing a directory read-only cannot lose data: its result does not matter.
    calls.Close(dirFd);
    // EINVAL: this file system cannot flush directories; there is nothing more to do.
    if (synced != 0 && syncError != EINVAL)
        return Status::Failure(fail("flushing directory", dir, syncError).Error() + notDurable);
    FlushBrowserStorage();
    return Status::Success();
}

Result<std::filesystem::path> MoveAsideCorrupt(const std::filesystem::path& path)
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

    if (FileCalls::Current().Rename(path.c_str(), aside.c_str()) != 0)
        return Result<std::filesystem::path>::Failure(
            fmt::format("cannot move {} aside to {}: {}", path.string(), aside.string(), Reason(errno)));
    return Result<std::filesystem::path>::Success(aside);
}

} // namespace engine
