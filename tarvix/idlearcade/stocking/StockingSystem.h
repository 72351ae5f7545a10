#pragma once
// A stock with a fixed list of authored points (a shelf, a pallet): items fly there in an arc and
// come back last in, first out. An item counts as stocked from the moment its flight starts.
//
// AddItem sends item n (n = items already stocked) to m_StockingPoints[n] in the space of
// m_StockingOriginTransform, as a world move (MoveToWithY): the item ends without a parent, turned
// to m_ItemLocalRotation as a world rotation. RemoveItem hands back the last added item where it is.
// Adding to a full stock does nothing; removing from an empty one gives null. An item destroyed
// while stocked no longer counts.
#include "idlearcade/items/Item.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech::IdleArcade
{

class StockingSystem : public engine::Component
{
public:
    // Authored.
    engine::Weak<engine::SceneObject> m_StockingOriginTransform; // the points are in its local space
    glm::vec3 m_ItemLocalRotation{0.0f, 90.0f, 0.0f};            // Euler degrees
    std::vector<glm::vec3> m_StockingPoints;                     // in filling order

    void AddItem(Item* item);
    Item* RemoveItem();

    int ItemsInStock() const;
    bool IsStockFull() const { return ItemsInStock() >= static_cast<int>(m_StockingPoints.size()); }
    bool IsStockEmpty() const { return ItemsInStock() == 0; }
    // The stocked items, first added first.
    std::vector<Item*> Items() const;
    // World position of point `index`.
    glm::vec3 PointPosition(int index) const;

private:
    void DropDestroyed() const;

    // Last added at the back. Mutable: reads drop destroyed items first.
    mutable std::vector<engine::Weak<Item>> m_ItemsStock;
};

} // namespace Tarvix::Tech::IdleArcade
