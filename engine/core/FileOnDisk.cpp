/*
 * Skipping a write needs both halves to match: the remembered bytes and the file's present
 * identity.
 */
#include "engine/core/FileOnDisk.h"

namespace engine
{

void FileOnDisk::Remember(const FileIdentity& identity, std::string bytes)
{
    m_Identity = identity;
    m_Bytes = std::move(bytes);
}

void FileOnDisk::Forget()
{
    m_Identity.reset();
    m_Bytes.clear();
}

bool FileOnDisk::Holds(const std::filesystem::path& path, std::string_view bytes) const
{
    // The bytes are compared first, so changed content costs no system call.
    if (!m_Identity || bytes != m_Bytes)
        return false;
    const std::optional<FileIdentity> now = FileIdentityOf(path);
    return now && *now == *m_Identity;
}

} // namespace engine
