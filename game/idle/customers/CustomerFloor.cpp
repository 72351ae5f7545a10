#include "game/idle/customers/CustomerFloor.h"

#include "idlearcade/customers/IACustomer.h"
#include "idlearcade/stocking/StockingSystem.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

using Tarvix::Tech::IdleArcade::IACustomer;
using Tarvix::Tech::IdleArcade::StockingSystem;

namespace game
{

bool CustomerFloor::IsShelfOpen(int index) const
{
    const CustomerShelf* shelf = Shelf(index);
    const StockingSystem* stock = shelf ? shelf->stock.Get() : nullptr;
    return stock && stock->GetSceneObject().ActiveInHierarchy();
}

const CustomerShelf* CustomerFloor::Shelf(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Shelves.size()))
        return nullptr;
    return &m_Shelves[static_cast<std::size_t>(index)];
}

int CustomerFloor::ChooseShelf()
{
    const int count = static_cast<int>(m_Shelves.size());
    int open = -1;
    for (int step = 0; step < count; ++step)
    {
        const int index = (m_NextShelf + step) % count;
        if (!IsShelfOpen(index))
            continue;
        if (open < 0)
            open = index;
        if (!m_Shelves[static_cast<std::size_t>(index)].stock->IsStockEmpty())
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
        ++index;
    }
    return -1;
}

int CustomerFloor::QueueLength() const
{
    return static_cast<int>(std::count_if(m_Queue.begin(), m_Queue.end(),
                                          [](const engine::Weak<IACustomer>& queued) { return queued; }));
}

} // namespace game
