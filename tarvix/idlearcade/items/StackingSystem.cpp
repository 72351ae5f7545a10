/*
 * Keeps the items of one stack in a list sorted by creation sequence and places them in evenly
 * spaced slots above the base. An added item flies to the slot above the current ones, while a
 * removal closes the gap through Rearrange. Items are held by weak handles, so the methods that
 * count, search or list them run DropDestroyed first, and code after it can use an entry's item
 * without a null check.
 */
#include "idlearcade/items/StackingSystem.h"

#include "engine/core/Assert.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Tarvix::Tech::IdleArcade
{
namespace
{
const glm::vec3 UP(0.0f, 1.0f, 0.0f);
} // namespace

glm::vec3 StackingSystem::SlotPosition(int index) const
{
    // Position 0 lies on the base itself; with a spacing of 0.5, position 3 is at (0, 1.5, 0).
    return UP * (static_cast<float>(index) * m_ItemSpacing);
}

void StackingSystem::DropDestroyed() const
{
    m_ItemsInStack.erase(
        std::remove_if(m_ItemsInStack.begin(), m_ItemsInStack.end(), [](const Entry& e) { return !e.item; }),
        m_ItemsInStack.end());
}

int StackingSystem::Count() const
{
    DropDestroyed();
    return static_cast<int>(m_ItemsInStack.size());
}

int StackingSystem::CountOfType(Item::Type itemType) const
{
    DropDestroyed();
    return static_cast<int>(std::count_if(m_ItemsInStack.begin(), m_ItemsInStack.end(),
                                          [itemType](const Entry& e)
                                          { return e.item->ItemType() == itemType; }));
}

bool StackingSystem::Contains(const Item* item) const
{
    DropDestroyed();
    return std::any_of(m_ItemsInStack.begin(), m_ItemsInStack.end(),
                       [item](const Entry& e) { return e.item.Get() == item; });
}

std::vector<Item*> StackingSystem::ItemsInStack() const
{
    DropDestroyed();
    std::vector<Item*> items;
    items.reserve(m_ItemsInStack.size());
    for (const Entry& e : m_ItemsInStack)
        items.push_back(e.item.Get());
    return items;
}

void StackingSystem::AddItem(Item* item)
{
    TARVIX_ASSERT(item != nullptr, "StackingSystem::AddItem needs an item");
    engine::SceneObject* origin = m_StackOriginTransform.Get();
    TARVIX_ASSERT(origin != nullptr, "a StackingSystem needs m_StackOriginTransform");
    // Count drops destroyed items first, so they do not use up room. The count is also the index
    // of the next slot: with 2 items in slots 0 and 1, the new one flies to slot 2.
    const int count = Count();
    if (count >= m_MaxAllowedItems || Contains(item))
        return;

    item->LocalMoveTo(SlotPosition(count), m_ItemLocalRotation, &origin->GetTransform());
    const Entry entry{item->CreationSequence(), engine::MakeWeak(item)};
    // The place in the list follows the creation sequence, not the arrival: 4 and 9 joined by 7
    // become 4, 7, 9. The next Rearrange positions the items in this order.
    m_ItemsInStack.insert(std::upper_bound(m_ItemsInStack.begin(), m_ItemsInStack.end(), entry,
                                           [](const Entry& a, const Entry& b) { return a.id < b.id; }),
                          entry);
    if (m_ItemsInStack.size() == 1)
        OnFirstItemAddedToStack.Invoke();
}

Item* StackingSystem::RemoveItemOfType(Item::Type itemType)
{
    DropDestroyed();
    auto found = std::find_if(m_ItemsInStack.begin(), m_ItemsInStack.end(),
                              [itemType](const Entry& e) { return e.item->ItemType() == itemType; });
    if (found == m_ItemsInStack.end())
        return nullptr;
    // Read before the erase, which invalidates the iterator.
    Item* removed = found->item.Get();
    m_ItemsInStack.erase(found);
    // The item has left the list by now, so a listener of OnStackEmpty already finds the stack
    // empty.
    if (m_ItemsInStack.empty())
        OnStackEmpty.Invoke();
    else
        Rearrange();
    return removed;
}

void StackingSystem::Rearrange()
{
    // An item still flying in is sent to its new place instead: snapping it would be undone by its
    // own move, and it would land on a slot that is no longer its own.
    for (std::size_t i = 0; i < m_ItemsInStack.size(); ++i)
    {
        Item& item = *m_ItemsInStack[i].item;
        const glm::vec3 slot = SlotPosition(static_cast<int>(i));
        if (!item.RedirectMove(slot))
            item.GetTransform().SetLocalPosition(slot);
    }
}

} // namespace Tarvix::Tech::IdleArcade
