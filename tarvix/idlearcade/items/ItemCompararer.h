#pragma once
// Orders items by the instance ids of their scene objects, ascending: the order of a carried stack.
// An item's instance id is the creation number of its Item component, unique within its world and
// kept while the item goes in and out of a pool.
#include "idlearcade/items/Item.h"

namespace Tarvix::Tech::IdleArcade
{

struct ItemCompararer
{
    bool operator()(const Item* a, const Item* b) const
    {
        return a->CreationSequence() < b->CreationSequence();
    }
};

} // namespace Tarvix::Tech::IdleArcade
