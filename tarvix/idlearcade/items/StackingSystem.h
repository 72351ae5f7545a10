#pragma once
// One carried stack: a vertical column of items under m_StackOriginTransform. The item at position i
// (0 = bottom) sits at up * i * m_ItemSpacing with the local rotation m_ItemLocalRotation.
//
// AddItem flies the item (LocalMoveTo) to the position equal to the count before adding; a removal
// re-arranges the rest at once in instance-id order (ItemCompararer), an item still flying in being
// sent on to its new place. Two events mark the change from
// empty to carrying and back: OnFirstItemAddedToStack when the count becomes 1, OnStackEmpty when the
// last item leaves. The stack does no per-frame work. An item destroyed while stacked no longer
// counts. A stack without m_StackOriginTransform is an authoring error.
#include "idlearcade/items/Item.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech::IdleArcade
{

class StackingSystem : public engine::Component
{
public:
    // Editor-set.
    engine::Weak<engine::SceneObject> m_StackOriginTransform; // the stack's base; items become its children
    glm::vec3 m_ItemLocalRotation{0.0f, 90.0f, 90.0f};        // Euler degrees
    float m_ItemSpacing = 1.0f;
    int m_MaxAllowedItems = 5;

    engine::ListenerList<> OnStackEmpty;
    engine::ListenerList<> OnFirstItemAddedToStack;

    // Adds the item when there is room; an item already in the stack is not added twice.
    void AddItem(Item* item);
    // Removes and returns the first item of that kind in stack order, or null. The item stays where it
    // is, still a child of the stack's base: the caller moves it on.
    Item* RemoveItemOfType(Item::Type itemType);

    bool IsStackFull() const { return Count() >= m_MaxAllowedItems; }
    bool IsStackEmpty() const { return Count() == 0; }
    int Count() const;
    int CountOfType(Item::Type itemType) const;
    bool Contains(const Item* item) const;
    // The live items in stack order (ascending instance id).
    std::vector<Item*> ItemsInStack() const;
    // Local position of stack position `index` under the base.
    glm::vec3 SlotPosition(int index) const;

private:
    struct Entry
    {
        long id; // the item's instance id, the set's order
        engine::Weak<Item> item;
    };
    void DropDestroyed() const;
    void Rearrange();

    // Sorted by id (ItemCompararer's order). Mutable: reads drop destroyed items first.
    mutable std::vector<Entry> m_ItemsInStack;
};

} // namespace Tarvix::Tech::IdleArcade
