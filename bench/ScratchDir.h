/*
 * Creates a uniquely named temporary directory and deletes its whole tree on destruction.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace bench
{

// A scratch directory for one benchmark, removed afterwards.
class ScratchDir
{
public:
    ScratchDir()
    {
        // mkdtemp replaces the X's in place, so the string must be writable.
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvix-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_Path = pattern;
    }
    ~ScratchDir()
    {
        // Takes removal errors, which would otherwise throw from the destructor.
        std::error_code ec;
        if (!m_Path.empty())
            std::filesystem::remove_all(m_Path, ec);
    }
    const std::filesystem::path& Path() const { return m_Path; }

private:
    // Empty if mkdtemp failed.
    std::filesystem::path m_Path;
};

} // namespace bench
