/*
 * Finds object pools by name and forwards taking and returning objects to them. Init has to run
 * first: it fills the index from the PoolSet on the same object, and both item calls look the pool
 * up there through Find.
 */
#include "Modules/SDK-Module/Managers/GlobalPoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/pool/PoolSet.h"

namespace Tarvix::Tech
{

void GlobalPoolManager::Init()
{
    // Cleared before the PoolSet check, so a repeated Init that finds no set leaves no old
    // pointers behind.
    m_PoolDict.clear();
    engine::PoolSet* pools = GetSceneObject().GetComponent<engine::PoolSet>();
    m_PoolsComp = engine::WeakOf(pools);
    if (!pools)
    {
        engine::Log::Error("GlobalPoolManager", "no PoolSet on " + GetSceneObject().Name() +
                                                    ": add one with the pools before Init");
        return;
    }
    for (const auto& pool : pools->Pools())
        m_PoolDict[pool->Name()] = pool.get();
}

engine::SceneObject* GlobalPoolManager::GetItemFromPool(const std::string& poolName)
{
    engine::ObjectPool* pool = Find(poolName, "GetItemFromPool");
    return pool ? pool->Get(&GetSceneObject()) : nullptr;
}

bool GlobalPoolManager::ReturnItemToPool(const std::string& poolName, engine::SceneObject* item)
{
    engine::ObjectPool* pool = Find(poolName, "ReturnItemToPool");
    return pool && item && pool->Release(item);
}

engine::ObjectPool* GlobalPoolManager::Find(const std::string& poolName, const char* operation) const
{
    auto it = m_PoolDict.find(poolName);
    // The map holds raw pointers, so the weak handle is tested before one is handed out.
    if (it != m_PoolDict.end() && m_PoolsComp)
        return it->second;
    engine::Log::Error("GlobalPoolManager",
                       std::string(operation) + ": no pool named \"" + poolName + "\" in the pool set");
    return nullptr;
}

} // namespace Tarvix::Tech
