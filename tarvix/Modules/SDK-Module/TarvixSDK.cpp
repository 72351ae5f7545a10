/*
 * Builds a table of managers from the host's listed transforms and initialises them in the table's
 * order. Setup runs from the base class's Awake, and Init follows at once only when m_InitOnAwake
 * is set; otherwise a caller must run it. The authoring methods add manager children by type and
 * list the children again into m_ManagerTransforms, the input Setup builds from.
 */
#include "Modules/SDK-Module/TarvixSDK.h"

#include "Modules/SDK-Module/AssemblyHelpers.h"

namespace Tarvix::Tech
{

void TarvixSDK::Setup()
{
    if (m_IsSDKInitialized)
        return;
    // Set before the table is built and before any Init runs, so a true IsSDKInitialized() does
    // not mean that the managers are ready.
    m_IsSDKInitialized = true;
    m_Managers.Build(m_ManagerTransforms, "TarvixSDK");
    if (m_InitOnAwake)
        Init();
}

void TarvixSDK::Init()
{
    // Nothing here remembers an earlier run: a second call initialises every manager again.
    for (ITarvixManager* manager : m_Managers.Ordered())
        manager->Init();
}

void TarvixSDK::SetController(IGameController* controller)
{
    m_Controller = InterfaceHandle(controller);
}

// Leaves m_ManagerTransforms as it was, so a caller must run RefreshManagersList() afterwards for
// the new child to be listed.
void TarvixSDK::AddManagerOfType(const TypeInfo& type)
{
    if (!m_TarvixSDKConfiguration)
    {
        engine::Log::Error("TarvixSDK", "AddManagerOfType needs the SDK module configuration to be set");
        return;
    }
    if (engine::SceneObject* templ = m_TarvixSDKConfiguration->LoadAndGetManagerTemplateForType(type))
    {
        (void)templ; // templates exist only while authoring
    }
    ManagerTable<ITarvixManager>::AddManagerChild(GetSceneObject(), type);
}

void TarvixSDK::AddManager()
{
    const TypeInfo* type = AssemblyHelpers::GetType(ManagerToAdd);
    if (!type)
    {
        engine::Log::Error("TarvixSDK", "no manager type named \"" + ManagerToAdd + "\"");
        return;
    }
    AddManagerOfType(*type);
    RefreshManagersList();
}

void TarvixSDK::AddAllNecessaryManagers()
{
    static const char* const NECESSARY[] = {"Tarvix.Tech.DBManager",       "Tarvix.Tech.UIManager",
                                            "Tarvix.Tech.EventManager",    "Tarvix.Tech.CurrencyManager",
                                            "Tarvix.Tech.SettingsManager", "Tarvix.Tech.HapticManager",
                                            "Tarvix.Tech.ParticleManager"};
    // An unregistered name is logged and skipped; the names after it are still tried.
    for (const char* name : NECESSARY)
    {
        if (const TypeInfo* type = AssemblyHelpers::GetType(name))
            AddManagerOfType(*type);
        else
            engine::Log::Error("TarvixSDK", std::string("the manager type ") + name +
                                                " is not registered (RegisterSdkTypes() runs at start-up)");
    }
    RefreshManagersList();
}

void TarvixSDK::RefreshManagersList()
{
    m_ManagerTransforms = ManagerTable<ITarvixManager>::ListChildren(GetSceneObject());
}

std::vector<std::string> TarvixSDK::GetFilteredTypeList() const
{
    return ManagerTable<ITarvixManager>::FilteredTypeList([](const TypeInfo& t)
                                                          { return t.isTarvixManager; });
}

} // namespace Tarvix::Tech
