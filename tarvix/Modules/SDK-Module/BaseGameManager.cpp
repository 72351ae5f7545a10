/*
 * Turns the listed child objects into a manager table when the host wakes, then wakes the managers
 * in the table's order. The authoring calls feed that step: they add manager children and list
 * them again in m_ManagerTransforms, from which Awake builds the table.
 */
#include "Modules/SDK-Module/BaseGameManager.h"

#include "Modules/SDK-Module/AssemblyHelpers.h"

namespace Tarvix::Tech
{

void BaseGameManager::Awake()
{
    // The table is built first so that OnAwake and the managers' own OnAwake can already look up
    // managers through GetManager.
    m_Managers.Build(m_ManagerTransforms, "GameManager");
    OnAwake();
    for (IManager* manager : m_Managers.Ordered())
        manager->OnAwake();
}

// Leaves m_ManagerTransforms as it was; RefreshManagersList has to follow for the new child to be
// listed, as in AddManager.
void BaseGameManager::AddManagerOfType(const TypeInfo& type)
{
    ManagerTable<IManager>::AddManagerChild(GetSceneObject(), type);
}

void BaseGameManager::AddManager()
{
    const TypeInfo* type = AssemblyHelpers::GetType(ManagerToAdd);
    if (!type)
    {
        engine::Log::Error("GameManager", "no manager type named \"" + ManagerToAdd + "\"");
        return;
    }
    AddManagerOfType(*type);
    RefreshManagersList();
}

void BaseGameManager::RefreshManagersList()
{
    m_ManagerTransforms = ManagerTable<IManager>::ListChildren(GetSceneObject());
}

std::vector<std::string> BaseGameManager::GetFilteredTypeList() const
{
    return ManagerTable<IManager>::FilteredTypeList([](const TypeInfo& t) { return t.isManager; });
}

} // namespace Tarvix::Tech
