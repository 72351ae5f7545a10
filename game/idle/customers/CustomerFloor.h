#pragma once
// The shop floor as its customers see it: the shelves they take goods from and the till they queue
// at (the shop's own fittings, game/idle/stock), and the order of the queue.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <vector>

namespace Tarvix::Tech::IdleArcade
{
class IACustomer;
}

namespace game
{

class Shelf;
class Till;

class CustomerFloor : public engine::Component
{
public:
    // The open shelf a customer should walk to: the next one round the shelves that has goods, else
    // the next open one; -1 when none is open. A shelf is open while its object is active (bought).
    int ChooseShelf();
    Shelf* ShelfAt(int index) const;
    bool IsShelfOpen(int index) const;

    // The queue at the till, first come first served. Joining twice keeps the first place.
    void JoinQueue(Tarvix::Tech::IdleArcade::IACustomer& customer);
    void LeaveQueue(Tarvix::Tech::IdleArcade::IACustomer& customer);
    int QueueIndex(const Tarvix::Tech::IdleArcade::IACustomer& customer) const; // -1 when not queuing
    int QueueLength() const;
    glm::vec3 QueuePoint(int index) const;
    Till* TillOfShop() const { return m_Till.Get(); }

    // ---- Set by the scene builder ----
    std::vector<engine::Weak<Shelf>> m_Shelves;
    engine::Weak<Till> m_Till;
    int m_ItemsPerCustomer = 1;
    float m_TakeInterval = 0.4f; // seconds between two goods a customer takes from a shelf

private:
    std::vector<engine::Weak<Tarvix::Tech::IdleArcade::IACustomer>> m_Queue;
    int m_NextShelf = 0;
};

} // namespace game
