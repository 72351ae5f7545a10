#pragma once
// The system calls through which the game's own files reach the disk (the save file, the stored settings,
// the event log's database). Everything that writes them goes through Current(), so a test can put a layer
// underneath that fails a chosen call, writes short, or simulates a power cut.
#include <cstddef>
#include <sys/types.h>

namespace engine
{

// The calls a durable write is made of, as a fault layer sees them.
enum class FileCall
{
    Open,
    Write,
    Fsync,
    Close,
    Rename,
    Unlink,
    Truncate,
};

class FileCalls
{
public:
    virtual ~FileCalls() = default;

    // The POSIX calls of the same names, with their return values and errno.
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);

    // A call a library makes through its own code (the event log's database): 0 lets it go ahead,
    // an errno fails it as if the system had.
    virtual int Admit(FileCall call, const char* path);

    // The layer in use: the system's own unless a test set another.
    static FileCalls& Current();
    // Not owned; it must outlive its use. nullptr returns to the system's.
    static void SetCurrent(FileCalls* calls);
};

} // namespace engine
