/*
 * Each file call forwards its arguments and result unchanged, and one process-wide pointer decides
 * which object callers reach through Current().
 */
#include "engine/core/FileCalls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace engine
{
namespace
{
FileCalls*& FileCallsOverride()
{
    static FileCalls* calls = nullptr;
    return calls;
}
} // namespace

int FileCalls::Open(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

ssize_t FileCalls::Write(int fd, const void* data, std::size_t size)
{
    return ::write(fd, data, size);
}

int FileCalls::Fsync(int fd)
{
    return ::fsync(fd);
}

int FileCalls::Close(int fd)
{
    return ::close(fd);
}

int FileCalls::Rename(const char* from, const char* to)
{
    return std::rename(from, to);
}

int FileCalls::Unlink(const char* path)
{
    return ::unlink(path);
}

int FileCalls::Admit(FileCall, const char*)
{
    // Zero lets the call proceed, so nothing is refused unless a subclass overrides this.
    return 0;
}

FileCalls& FileCalls::Current()
{
    // A function-local static exists from first use, so Current() also works during another file's
    // static initialization.
    static FileCalls system;
    FileCalls* calls = FileCallsOverride();
    return calls ? *calls : system;
}

void FileCalls::SetCurrent(FileCalls* calls)
{
    FileCallsOverride() = calls;
}

} // namespace engine
