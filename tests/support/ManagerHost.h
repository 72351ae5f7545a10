#pragma once
// The persistent host as a scene builder makes it, for manager tests: a TarvixSDK with a DBManager
// on a temporary save folder first, then the managers a test adds, initialised in list order when
// Finish() closes the spawn batch.
#include "Modules/SDK-Module/DBManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/World.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tests
{

class ManagerHost
{
public:
    ManagerHost(engine::World& world, const std::filesystem::path& saveDirectory) : m_World(world)
    {
        m_Batch.emplace(world);
        engine::SceneObject* hostObject = world.CreateObject("TarvixSDK");
        m_Host = hostObject->AddComponent<Tarvix::Tech::TarvixSDK>();
        m_Host->m_InitOnAwake = true;
        m_Host->m_TarvixSDKConfiguration = std::make_shared<Tarvix::Tech::TarvixSDKModuleConfig>();
        Add<Tarvix::Tech::DBManager>("DBManager")->m_SaveDirectory = saveDirectory;
    }

    // A child of the host carrying a new T, listed after the ones before it. Set its fields before Finish.
    template <class T>
    T* Add(const std::string& name)
    {
        engine::SceneObject* child = m_World.CreateObject(name, &m_Host->GetSceneObject());
        T* manager = child->AddComponent<T>();
        m_Host->m_ManagerTransforms.push_back(child->Handle());
        return manager;
    }

    // Wakes the host, which initialises every listed manager.
    Tarvix::Tech::TarvixSDK* Finish()
    {
        m_Batch.reset();
        return m_Host;
    }

    Tarvix::Tech::TarvixSDK* Host() const { return m_Host; }

private:
    engine::World& m_World;
    std::optional<engine::World::SpawnBatch> m_Batch;
    Tarvix::Tech::TarvixSDK* m_Host = nullptr;
};

} // namespace tests
