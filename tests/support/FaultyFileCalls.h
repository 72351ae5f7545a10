#pragma once
// A file layer under the game's writes for tests: it passes every call to the system, names and counts
// them, and can fail the n-th call from now with a chosen errno or make every write come up short.
// It is in use for as long as it lives.
#include "engine/core/FileCalls.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <string>
#include <vector>

namespace tests
{

class FaultyFileCalls : public engine::FileCalls
{
public:
    FaultyFileCalls() { engine::FileCalls::SetCurrent(this); }
    ~FaultyFileCalls() override { engine::FileCalls::SetCurrent(nullptr); }
    FaultyFileCalls(const FaultyFileCalls&) = delete;
    FaultyFileCalls& operator=(const FaultyFileCalls&) = delete;

    // The `n`-th call from now (1-based) fails with `error`; later ones go through.
    void FailCall(int n, int error)
    {
        m_FailAt = static_cast<int>(m_Calls.size()) + n;
        m_Error = error;
    }
    // Every write from now passes at most `bytes` bytes (0: no limit).
    void LimitWrites(std::size_t bytes) { m_WriteLimit = bytes; }
    // Forgets the calls seen so far.
    void Reset()
    {
        m_Calls.clear();
        m_FailAt = 0;
        m_WriteLimit = 0;
    }

    // Each call so far, by what it did: "open", "write", "fsync", "close", "rename", "unlink", with
    // " directory" for the calls on a directory; a library's own calls as "admit <kind>".
    const std::vector<std::string>& Calls() const { return m_Calls; }
    int Injected() const { return m_Injected; }

    int Open(const char* path, int flags, mode_t mode) override
    {
        const bool directory = (flags & O_DIRECTORY) != 0;
        if (Fails(directory ? "open directory" : "open"))
            return -1;
        const int fd = engine::FileCalls::Open(path, flags, mode);
        if (fd >= 0 && directory)
            m_Directories.insert(fd);
        return fd;
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override
    {
        if (Fails("write"))
            return -1;
        return engine::FileCalls::Write(fd, data, m_WriteLimit ? std::min(size, m_WriteLimit) : size);
    }
    int Fsync(int fd) override { return Fails(OnDirectory("fsync", fd)) ? -1 : engine::FileCalls::Fsync(fd); }
    int Close(int fd) override
    {
        const bool failed = Fails(OnDirectory("close", fd));
        m_Directories.erase(fd);
        // A failed close still closes the descriptor, as on Linux.
        engine::FileCalls::Close(fd);
        return failed ? -1 : 0;
    }
    int Rename(const char* from, const char* to) override
    {
        return Fails("rename") ? -1 : engine::FileCalls::Rename(from, to);
    }
    int Unlink(const char* path) override { return Fails("unlink") ? -1 : engine::FileCalls::Unlink(path); }
    int Admit(engine::FileCall call, const char*) override
    {
        static const char* const NAMES[] = {"open",   "write",  "fsync",   "close",
                                            "rename", "unlink", "truncate"};
        return Fails(std::string("admit ") + NAMES[static_cast<int>(call)]) ? m_Error : 0;
    }

private:
    std::string OnDirectory(const char* call, int fd) const
    {
        return m_Directories.count(fd) ? std::string(call) + " directory" : std::string(call);
    }
    bool Fails(std::string call)
    {
        m_Calls.push_back(std::move(call));
        if (static_cast<int>(m_Calls.size()) != m_FailAt)
            return false;
        ++m_Injected;
        errno = m_Error;
        return true;
    }

    std::vector<std::string> m_Calls;
    std::set<int> m_Directories;
    int m_FailAt = 0;
    int m_Error = EIO;
    std::size_t m_WriteLimit = 0;
    int m_Injected = 0;
};

} // namespace tests
