/*
 * Holds a growing list of object pools and routes each request to one of them. Taking an object
 * goes by name; giving one back goes by name or by asking the pools who lent it. Registering
 * appends and lookup scans from the end, so a newer pool hides an older one of the same name
 * without removing it.
 */
#include "engine/pool/PoolSet.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine
{

namespace
{
constexpr const char* POOL_SET_TAG = "Pool";
}

ObjectPool& PoolSet::Register(std::string name, PoolFactory factory, int initialSize)
{
    m_Pools.push_back(std::make_unique<ObjectPool>(GetWorld(), std::move(name), std::move(factory),
                                                   GetSceneObject().Handle()));
    // The reference stays good as more pools are registered: the vector moves its unique_ptrs when
    // it grows, not the pools.
    ObjectPool& pool = *m_Pools.back();
    pool.Prewarm(initialSize);
    return pool;
}

ObjectPool* PoolSet::Find(const std::string& name) const
{
    for (auto it = m_Pools.rbegin(); it != m_Pools.rend(); ++it)
        if ((*it)->Name() == name)
            return it->get();
    return nullptr;
}

SceneObject* PoolSet::Get(const std::string& name, SceneObject* parent)
{
    ObjectPool* pool = Find(name);
    if (!pool)
    {
        Log::Warning(POOL_SET_TAG, "no pool named \"" + name + "\"; register it before asking for objects");
        return nullptr;
    }
    return pool->Get(parent);
}

bool PoolSet::Release(SceneObject* object)
{
    // Asked by membership, not name, so an object lent by a hidden pool still finds its way home.
    for (const auto& pool : m_Pools)
        if (pool->IsLent(object))
            return pool->Release(object);
    for (const auto& pool : m_Pools)
        if (pool->IsIdle(object))
            return pool->Release(object); // refuses, naming the pool it is idle in
    Log::Warning(POOL_SET_TAG, "release refused: the object was not taken from any pool");
    return false;
}

bool PoolSet::Release(const std::string& name, SceneObject* object)
{
    ObjectPool* pool = Find(name);
    if (!pool)
    {
        Log::Warning(POOL_SET_TAG, "release refused: no pool named \"" + name + "\"");
        return false;
    }
    return pool->Release(object);
}

} // namespace engine
