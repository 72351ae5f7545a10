/*
 * Hands out shelves in rotation and keeps the order of the queue for the customer states. Shelves,
 * till and queued customers are all weak references, so each lookup copes with objects that are
 * gone.
 */
#include "game/idle/customers/CustomerFloor.h"

#include "game/idle/stock/Shelf.h"
#include "game/idle/stock/Till.h"
#include "idlearcade/customers/IACustomer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

using Tarvix::Tech::IdleArcade::IACustomer;

namespace game
{

// Null both for an index out of range, -1 included, and for a shelf that no longer exists.
Shelf* CustomerFloor::ShelfAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Shelves.size()))
        return nullptr;
    return m_Shelves[static_cast<std::size_t>(index)].Get();
}

bool CustomerFloor::IsShelfOpen(int index) const
{
    const Shelf* shelf = ShelfAt(index);
    return shelf && shelf->GetSceneObject().ActiveInHierarchy();
}

int CustomerFloor::ChooseShelf()
{
    const int count = static_cast<int>(m_Shelves.size());
    int open = -1;
    // One lap from m_NextShelf. With three open shelves, goods only on 0 and m_NextShelf at 1, it
    // notes 1 as the fallback, passes 2, then picks 0, and the next search starts at 1. With no
    // goods anywhere it would return 1.
    for (int step = 0; step < count; ++step)
    {
        const int index = (m_NextShelf + step) % count;
        if (!IsShelfOpen(index))
            continue;
        if (open < 0)
            open = index;
        if (ShelfAt(index)->HasGoods())
        {
            open = index;
            break;
        }
    }
    if (open >= 0)
        m_NextShelf = (open + 1) % count;
    return open;
}

void CustomerFloor::JoinQueue(IACustomer& customer)
{
    if (QueueIndex(customer) < 0)
        m_Queue.push_back(engine::WeakOf(&customer));
}

void CustomerFloor::LeaveQueue(IACustomer& customer)
{
    // Entries of customers that no longer exist are swept out in the same pass.
    m_Queue.erase(std::remove_if(m_Queue.begin(), m_Queue.end(),
                                 [&customer](const engine::Weak<IACustomer>& queued)
                                 { return !queued || queued.Get() == &customer; }),
                  m_Queue.end());
}

int CustomerFloor::QueueIndex(const IACustomer& customer) const
{
    int index = 0;
    for (const engine::Weak<IACustomer>& queued : m_Queue)
    {
        const IACustomer* live = queued.Get();
        if (!live)
            continue; // a customer gone from the floor holds no place
        if (live == &customer)
            return index;
        // Only live customers count: in a queue of a gone customer, A and B, B is at 1.
        ++index;
    }
    return -1;
}

int CustomerFloor::QueueLength() const
{
    return static_cast<int>(std::count_if(m_Queue.begin(), m_Queue.end(),
                                          [](const engine::Weak<IACustomer>& queued) { return queued; }));
}

glm::vec3 CustomerFloor::QueuePoint(int index) const
{
    const Till* till = m_Till.Get();
    // Without a till the queue point is the floor object's own position, whatever the index.
    return till ? till->QueuePosition(index) : GetTransform().Position();
}

} // namespace game
