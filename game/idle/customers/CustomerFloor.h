#pragma once
// The shop floor as its customers see it: the shelves they take goods from, the till's queue, the
// pile the paid bills fly to, and the count of customers served. The till pays out only while
// someone serves it (the till's own interaction sets m_TillManned while the player stands at it).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <vector>

namespace Tarvix::Tech::IdleArcade
{
class IACustomer;
class ProceduralStockSystem;
class StockingSystem;
} // namespace Tarvix::Tech::IdleArcade

namespace game
{

struct CustomerShelf
{
    engine::Weak<Tarvix::Tech::IdleArcade::StockingSystem> stock; // open while its object is active
    glm::vec3 standPoint{0.0f};                                   // where a customer takes from it
};

class CustomerFloor : public engine::Component
{
public:
    // The open shelf a customer should walk to: the next one round the shelves that has goods, else
    // the next open one; -1 when none is open.
    int ChooseShelf();
    const CustomerShelf* Shelf(int index) const;
    bool IsShelfOpen(int index) const;

    // The queue at the till, first come first served. Joining twice keeps the first place.
    void JoinQueue(Tarvix::Tech::IdleArcade::IACustomer& customer);
    void LeaveQueue(Tarvix::Tech::IdleArcade::IACustomer& customer);
    int QueueIndex(const Tarvix::Tech::IdleArcade::IACustomer& customer) const; // -1 when not queuing
    glm::vec3 QueuePoint(int index) const { return m_TillFront + m_QueueStep * static_cast<float>(index); }
    int QueueLength() const;

    void SetTillManned(bool manned) { m_TillManned = manned; }
    bool IsTillManned() const { return m_TillManned; }

    void CountServed() { ++m_CustomersServed; }
    int CustomersServed() const { return m_CustomersServed; }

    // ---- Set by the scene builder ----
    std::vector<CustomerShelf> m_Shelves;
    glm::vec3 m_TillFront{0.0f};             // where the first customer in the queue stands
    glm::vec3 m_QueueStep{0.0f, 0.0f, 1.5f}; // from one place in the queue to the next
    engine::Weak<Tarvix::Tech::IdleArcade::ProceduralStockSystem> m_BillStock; // the till's bills
    glm::vec3 m_BillPoint{0.0f}; // where bills land without a pile
    int m_ItemsPerCustomer = 1;
    float m_TakeInterval = 0.4f; // seconds between two goods taken from a shelf
    float m_PayInterval = 0.5f;  // seconds a served customer stands at the till before paying

private:
    std::vector<engine::Weak<Tarvix::Tech::IdleArcade::IACustomer>> m_Queue;
    int m_NextShelf = 0;
    bool m_TillManned = false;
    int m_CustomersServed = 0;
};

} // namespace game
