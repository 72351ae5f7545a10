#pragma once
// What sells a group of map items: firing it opens every item of the group in order, then has the
// map's walkable surface rebuilt once, so the opened floor can be walked on.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace Tarvix::Tech::IdleArcade
{

class IUnlockItem;
class UnlockUI;

class IUnlockTrigger : public engine::Component
{
public:
    void TriggerUnlock();
    bool HasTrigerredUnlock() const { return m_HasTrigerredUnlock; }

    // The player stepping on and off the pad.
    virtual void StartUnlock() = 0;
    virtual void EndUnlock() = 0;

    // ---- Set by the map build ----
    std::vector<engine::Weak<IUnlockItem>> ItemsToUnlock;
    int ItemId = 0;
    engine::Weak<IdleArcade::UnlockUI> UnlockUI;
    int BaseUnlockCost = 0;

protected:
    bool m_HasTrigerredUnlock = false;
};

} // namespace Tarvix::Tech::IdleArcade
