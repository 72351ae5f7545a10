#pragma once
// The persistent host: created with the first scene, survives every load, holds the global
// managers and initialises them in list order (DBManager first: others read the store in Init).
#include "Modules/SDK-Module/ITarvixManager.h"
#include "Modules/SDK-Module/ManagerTable.h"
#include "Modules/SDK-Module/SingletonInstance.h"
#include "Modules/SDK-Module/TarvixSDKModuleConfig.h"
#include "flow/IGameController.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvix::Tech
{

class TarvixSDK : public SingletonInstance<TarvixSDK>
{
public:
    // The hosts wake before their managers, so the table is complete before any manager's own hooks.
    int ExecutionOrder() const override { return -100; }

    template <class T>
    T* GetManager() const
    {
        return m_Managers.Get<T>();
    }
    // The live host's manager, or nullptr when there is no host or no such manager. Never creates the
    // host, as Instance() would: a lookup before the game built one would leave a stray host behind.
    template <class T>
    static T* FindManager()
    {
        TarvixSDK* host = Find();
        return host ? host->GetManager<T>() : nullptr;
    }
    template <class T>
    bool TryGetManager(T*& component) const
    {
        component = GetManager<T>();
        return component != nullptr;
    }
    template <class T>
    bool HasManager() const
    {
        return GetManager<T>() != nullptr;
    }
    template <class T>
    T* GetGameController() const
    {
        return dynamic_cast<T*>(Controller());
    }

    IGameController* Controller() const { return m_Controller.Get(); }
    void SetController(IGameController* controller);

    void Init();

    // Host-building operations (authoring).
    void AddManager();
    void AddManagerOfType(const TypeInfo& type);
    void AddAllNecessaryManagers();
    void RefreshManagersList();
    std::vector<std::string> GetFilteredTypeList() const;
    void LoadConfiguration() {}

    const std::vector<ITarvixManager*> OrderedManagers() const { return m_Managers.Ordered(); }
    bool IsSDKInitialized() const { return m_IsSDKInitialized; }

    // Editor-set fields.
    std::shared_ptr<TarvixSDKModuleConfig> m_TarvixSDKConfiguration;
    bool m_InitOnAwake = false;
    std::vector<engine::Weak<engine::SceneObject>> m_ManagerTransforms;
    std::string ManagerToAdd;

    void Setup() override;

private:
    bool m_IsSDKInitialized = false;
    ManagerTable<ITarvixManager> m_Managers;
    engine::Weak<IGameController> m_Controller; // through the component's life token
};

} // namespace Tarvix::Tech
