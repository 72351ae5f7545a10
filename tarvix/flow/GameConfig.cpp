#include "flow/GameConfig.h"

#include <stdexcept>

namespace Tarvix::Tech
{

void GameConfig::Init()
{
    m_ObjectDict.clear();
    for (const ObjectEntry& entry : ObjectDB)
        m_ObjectDict[entry.ObjectKey] = entry;
}

const ObjectTemplate& GameConfig::GetTemplateFor(const std::string& objectKey) const
{
    auto it = m_ObjectDict.find(objectKey);
    if (it == m_ObjectDict.end())
        throw std::out_of_range("GameConfig: no level-object template under the key \"" + objectKey + "\"");
    return it->second.Template;
}

void GameConfig::AddToObjectDB(ObjectEntry entry)
{
    if (m_ObjectDict.count(entry.ObjectKey) == 0)
        ObjectDB.push_back(std::move(entry));
}

} // namespace Tarvix::Tech
