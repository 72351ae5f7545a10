#pragma once
// A component holding named object pools; the scene objects it parks are its object's children.
//
//   auto* pools = object->AddComponent<engine::PoolSet>();
//   pools->Register("MoneyBill", [](engine::World& w) { return BuildMoneyBill(w); }, 20);
//   engine::SceneObject* bill = pools->Get("MoneyBill", parent);
//   pools->Release(bill);
//
// Names need not be unique: the last pool registered under a name answers for it.
#include "engine/core/Component.h"
#include "engine/pool/ObjectPool.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{

class PoolSet : public Component
{
public:
    // Makes `initialSize` idle objects now.
    ObjectPool& Register(std::string name, PoolFactory factory, int initialSize = 0);

    // The last pool registered under `name`, or nullptr.
    ObjectPool* Find(const std::string& name) const;
    // Every pool, in registration order.
    const std::vector<std::unique_ptr<ObjectPool>>& Pools() const { return m_Pools; }

    // nullptr, with a warning, for an unknown name or a failing factory.
    SceneObject* Get(const std::string& name, SceneObject* parent = nullptr);
    // To the pool that lent the object; refused with a warning for an object no pool lent.
    bool Release(SceneObject* object);
    // To the named pool only; refused with a warning when that pool did not lend the object.
    bool Release(const std::string& name, SceneObject* object);

private:
    std::vector<std::unique_ptr<ObjectPool>> m_Pools;
};

} // namespace engine
