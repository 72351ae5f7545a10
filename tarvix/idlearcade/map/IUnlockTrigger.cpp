#include "idlearcade/map/IUnlockTrigger.h"

#include "idlearcade/map/IUnlockItem.h"
#include "idlearcade/map/MapManager.h"

namespace Tarvix::Tech::IdleArcade
{

void IUnlockTrigger::TriggerUnlock()
{
    m_HasTrigerredUnlock = true;
    // Opening the first tile hides this pad: the list is copied so the loop never depends on it.
    const std::vector<engine::Weak<IUnlockItem>> items = ItemsToUnlock;
    for (const engine::Weak<IUnlockItem>& handle : items)
        if (IUnlockItem* item = handle.Get())
            item->HandleUnlock();
    if (MapManager* map = MapManager::Instance())
        map->RebuildNavigation();
}

} // namespace Tarvix::Tech::IdleArcade
