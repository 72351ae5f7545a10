/*
 * Keeps the stocked items as a list of weak handles in the order they were added. The list's size
 * picks the authored point for the next item, and its back is the next one out. Counting, listing
 * and removing first prune the handles of destroyed items, so callers get live items.
 */
#include "idlearcade/stocking/StockingSystem.h"

#include "engine/core/Assert.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Tarvix::Tech::IdleArcade
{

void StockingSystem::DropDestroyed() const
{
    // remove_if keeps the order of the remaining items, so the back is still the last added.
    m_ItemsStock.erase(std::remove_if(m_ItemsStock.begin(), m_ItemsStock.end(),
                                      [](const engine::Weak<Item>& item) { return !item; }),
                       m_ItemsStock.end());
}

int StockingSystem::ItemsInStock() const
{
    DropDestroyed();
    return static_cast<int>(m_ItemsStock.size());
}

std::vector<Item*> StockingSystem::Items() const
{
    DropDestroyed();
    std::vector<Item*> items;
    for (const engine::Weak<Item>& item : m_ItemsStock)
        items.push_back(item.Get());
    return items;
}

glm::vec3 StockingSystem::PointPosition(int index) const
{
    engine::SceneObject* origin = m_StockingOriginTransform.Get();
    TARVIX_ASSERT(origin != nullptr, "a StockingSystem needs m_StockingOriginTransform");
    // The index is not range-checked here; it must be from 0 to one less than the number of
    // points.
    return origin->GetTransform().TransformPoint(m_StockingPoints[static_cast<std::size_t>(index)]);
}

void StockingSystem::AddItem(Item* item)
{
    TARVIX_ASSERT(item != nullptr, "StockingSystem::AddItem needs an item");
    // Counting prunes the list, and the result serves as both the fullness test and the index of
    // the next point: with 2 items stocked, the new one flies to point 2.
    const int stocked = ItemsInStock();
    if (stocked >= static_cast<int>(m_StockingPoints.size()))
        return;
    // An item already held is ignored, so it cannot take up two places.
    if (std::any_of(m_ItemsStock.begin(), m_ItemsStock.end(),
                    [item](const engine::Weak<Item>& held) { return held.Get() == item; }))
        return;
    item->MoveToWithY(PointPosition(stocked), m_ItemLocalRotation,
                      &m_StockingOriginTransform->GetTransform());
    m_ItemsStock.push_back(engine::MakeWeak(item));
}

Item* StockingSystem::RemoveItem()
{
    DropDestroyed();
    if (m_ItemsStock.empty())
        return nullptr;
    // Read before pop_back, which destroys the handle.
    Item* top = m_ItemsStock.back().Get();
    m_ItemsStock.pop_back();
    return top;
}

} // namespace Tarvix::Tech::IdleArcade
