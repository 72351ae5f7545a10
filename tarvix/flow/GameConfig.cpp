/*
 * Keeps a keyed lookup beside the authored ObjectDB list. Searches read only the map, so list
 * changes show after Init.
 */
#include "flow/GameConfig.h"

namespace Tarvix::Tech
{

void GameConfig::Init()
{
    m_ObjectDict.clear();
    for (const ObjectEntry& entry : ObjectDB)
        m_ObjectDict[entry.ObjectKey] = entry;
}

const ObjectTemplate* GameConfig::FindTemplateFor(const std::string& objectKey) const
{
    auto it = m_ObjectDict.find(objectKey);
    // Points into the map, so the clear in Init ends its validity.
    return it == m_ObjectDict.end() ? nullptr : &it->second.Template;
}

void GameConfig::AddToObjectDB(ObjectEntry entry)
{
    if (m_ObjectDict.count(entry.ObjectKey) == 0)
        ObjectDB.push_back(std::move(entry));
}

} // namespace Tarvix::Tech
