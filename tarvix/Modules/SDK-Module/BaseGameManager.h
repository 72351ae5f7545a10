#pragma once
// The per-scene host: lives in a gameplay scene and holds its scene-level managers.
#include "Modules/SDK-Module/IManager.h"
#include "Modules/SDK-Module/ManagerTable.h"
#include "Modules/SDK-Module/SingletonMB.h"

#include <string>
#include <vector>

namespace Tarvix::Tech
{

class BaseGameManager : public SingletonMB<BaseGameManager>
{
public:
    int ExecutionOrder() const override { return -100; } // before its managers wake

    template <class T>
    T* GetManager() const
    {
        return m_Managers.Get<T>();
    }
    // The current scene's manager, or nullptr when the scene has no game manager or no such manager.
    template <class T>
    static T* FindManager()
    {
        BaseGameManager* host = Instance();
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

    void Awake() override;

    void AddManager();
    void AddManagerOfType(const TypeInfo& type);
    void RefreshManagersList();
    std::vector<std::string> GetFilteredTypeList() const;
    std::vector<IManager*> OrderedManagers() const { return m_Managers.Ordered(); }

    std::vector<engine::Weak<engine::SceneObject>> m_ManagerTransforms;
    std::string ManagerToAdd;

protected:
    virtual void OnAwake() = 0;

private:
    ManagerTable<IManager> m_Managers;
};

class GameManager : public BaseGameManager
{
protected:
    void OnAwake() override {}
};

} // namespace Tarvix::Tech
