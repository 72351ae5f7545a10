#pragma once
// A rectangular pile of rows x columns x layers (the money pile at a till, a crate of goods). The
// slots are baked once while authoring (CacheStashPositions) and stored with the scene.
//
// An item reserves a slot when its flight starts (LocalMoveTo, parented to this stock) and is handed
// out only once it has landed: the fullness tests count items in flight, RemoveItemFromStock does
// not. Removing hands out the last item that landed and frees its own slot; the next add takes the
// lowest free slot, so a slot freed while a later item is still in flight is filled again, never
// shared by two items. A stock without baked slots is full from the start.
#include "idlearcade/items/Item.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SeededRandom.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{
class SceneObject;
class World;
} // namespace engine

namespace Tarvix::Tech::IdleArcade
{

class ProceduralStockSystem : public engine::Component
{
public:
    struct PosRot
    {
        glm::vec3 LocalPos{0.0f};
        glm::quat LocalRot{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // Makes one preview object; TestBuildStash places its result.
    using Template = std::function<engine::SceneObject*(engine::World&)>;

    // Authored.
    int rows = 3; // along the stock's right axis
    float rowSpacing = 0.5f;
    int cols = 3; // along its forward axis
    float colSpacing = 0.5f;
    int height = 9; // layers going up
    float heightSpacing = 0.5f;
    bool m_RandomizeRotation = false;
    glm::vec2 m_YRotationMinMax{0.0f, 30.0f}; // degrees
    std::uint64_t m_RandomSeed = 0;           // the turns drawn when baking
    std::vector<PosRot> m_StockPositions;     // baked: the slots in filling order

    // Counters kept for whoever reads them.
    int m_CurrentStashIndex = 0;   // slots reserved (in flight or landed)
    int m_InvisibleMoneyStash = 0; // bills added without a visible item

    void AddItem(Item* item);
    Item* RemoveItemFromStock();
    void AddInvisibleItemOfValue(int value);
    bool IsStockFull() const { return m_CurrentStashIndex >= static_cast<int>(m_StockPositions.size()); }
    bool IsStockEmpty() const { return m_CurrentStashIndex == 0; }
    // Items that have landed, last landed last.
    int LandedCount() const;

    // Authoring: bakes m_StockPositions, layer by layer, row by row, column by column.
    void CacheStashPositions();
    // Authoring preview: one object from `stashTemplate` at every slot, as children of the stock.
    void TestBuildStash(const Template& stashTemplate);

private:
    struct Held
    {
        engine::Weak<Item> item;
        int slot;
    };
    int TakeFreeSlot();
    void Land(const Item* item);
    // Frees the slots of items destroyed, and of items that a later move took elsewhere mid-flight.
    void DropLost();
    bool StillFlyingHere(const Item& item) const;
    float DrawTurn();
    void Recount()
    {
        m_CurrentStashIndex = static_cast<int>(m_InFlight.size() + m_VisibleMoneyBillStash.size());
    }

    std::vector<bool> m_SlotTaken;
    std::vector<Held> m_InFlight;
    std::vector<Held> m_VisibleMoneyBillStash; // last landed at the back
    engine::SeededRandom m_Random;
};

} // namespace Tarvix::Tech::IdleArcade
