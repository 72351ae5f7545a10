#pragma once
// Pooled objects by pool name ("IACustomer", "MoneyBill"), from the pool set on this object.
// Init indexes the pools by name (a later pool of the same name replaces an earlier one). A name
// that is not in the set is an authoring error: logged, and GetItemFromPool gives null.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <map>
#include <string>

namespace engine
{
class ObjectPool;
class PoolSet;
class SceneObject;
} // namespace engine

namespace Tarvix::Tech
{

class GlobalPoolManager : public engine::Component, public ITarvixManager
{
public:
    void Init() override;

    // An active object from the named pool, placed under this manager's own transform.
    engine::SceneObject* GetItemFromPool(const std::string& poolName);
    // Gives the object back to the named pool (inactive, parked). False when refused.
    bool ReturnItemToPool(const std::string& poolName, engine::SceneObject* item);

    bool HasPool(const std::string& poolName) const { return m_PoolDict.count(poolName) > 0; }

private:
    engine::ObjectPool* Find(const std::string& poolName, const char* operation) const;

    engine::Weak<engine::PoolSet> m_PoolsComp;
    // Pools live in the pool set on this object, so they live as long as this component.
    std::map<std::string, engine::ObjectPool*> m_PoolDict;
};

} // namespace Tarvix::Tech
