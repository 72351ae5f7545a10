/*
 * Keeps a grid of slots and the items that occupy them. AddItem reserves a slot and starts a
 * flight, Land moves the entry from the in-flight list to the landed list, and RemoveItemFromStock
 * takes from the back of the landed list. Each entry carries its slot index, and m_SlotTaken must
 * agree with the two lists. Adding and removing first call DropLost, so both decide on current
 * entries. The authoring methods bake and preview the slots from the same seed.
 */
#include "idlearcade/stocking/ProceduralStockSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Tarvix::Tech::IdleArcade
{
namespace
{
const glm::vec3 RIGHT(1.0f, 0.0f, 0.0f);
const glm::vec3 UP(0.0f, 1.0f, 0.0f);
const glm::vec3 FORWARD(0.0f, 0.0f, 1.0f);

glm::quat TurnAboutUp(float degrees)
{
    return glm::angleAxis(glm::radians(degrees), UP);
}
} // namespace

// Each call advances the shared generator, so the number and order of calls decide which slot gets
// which turn.
float ProceduralStockSystem::DrawTurn()
{
    return m_Random.Range(m_YRotationMinMax.x, m_YRotationMinMax.y);
}

void ProceduralStockSystem::CacheStashPositions()
{
    // Reseeding makes a repeated bake with the same settings give the same turns.
    m_Random.Seed(m_RandomSeed);
    m_StockPositions.clear();
    for (int h = 0; h < height; ++h)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
            {
                // With 3 rows at spacing 0.5, r - 1 runs from -1 to 1 and the offsets are -0.5, 0
                // and 0.5. With 4 rows, r - 2 runs from -2 to 1, giving -1.0 to 0.5.
                PosRot slot;
                // Centred by the rounded-down half: an even count reaches one slot further on the
                // negative side.
                slot.LocalPos = RIGHT * (float(r - rows / 2) * rowSpacing) +
                                FORWARD * (float(c - cols / 2) * colSpacing) +
                                UP * (float(h) * heightSpacing);
                if (m_RandomizeRotation)
                    slot.LocalRot = TurnAboutUp(DrawTurn());
                m_StockPositions.push_back(slot);
            }
}

void ProceduralStockSystem::TestBuildStash(const Template& stashTemplate)
{
    // Starts the same sequence as the bake. With one draw per slot in slot order, the preview
    // shows the baked turns as long as the settings are unchanged and the template makes an object
    // for each slot.
    m_Random.Seed(m_RandomSeed);
    engine::Transform& stock = GetTransform();
    for (const PosRot& slot : m_StockPositions)
    {
        engine::SceneObject* preview = stashTemplate(GetWorld());
        if (!preview)
            continue;
        preview->SetParent(&GetSceneObject(), true);
        preview->GetTransform().SetPosition(stock.TransformPoint(slot.LocalPos));
        if (m_RandomizeRotation)
            preview->GetTransform().SetLocalRotation(TurnAboutUp(DrawTurn()));
    }
}

// The target parent is checked as well as the movement, because an item sent elsewhere in
// mid-flight is still moving but no longer heads for this stock.
bool ProceduralStockSystem::StillFlyingHere(const Item& item) const
{
    return item.IsMoving() && item.m_MoveTargetParent.Get() == &GetSceneObject();
}

void ProceduralStockSystem::DropLost()
{
    auto free = [this](const Held& held) { m_SlotTaken[static_cast<std::size_t>(held.slot)] = false; };
    auto lostInFlight = [this](const Held& held) { return !held.item || !StillFlyingHere(*held.item); };
    // Slots are freed before the erase, since the entry is the record of which slot the item held.
    for (const Held& held : m_InFlight)
        if (lostInFlight(held))
            free(held);
    m_InFlight.erase(std::remove_if(m_InFlight.begin(), m_InFlight.end(), lostInFlight), m_InFlight.end());
    // Landed entries are tested for destruction alone; they have stopped moving, so the flight
    // test would drop them all.
    auto gone = [](const Held& held) { return !held.item; };
    for (const Held& held : m_VisibleMoneyBillStash)
        if (gone(held))
            free(held);
    m_VisibleMoneyBillStash.erase(
        std::remove_if(m_VisibleMoneyBillStash.begin(), m_VisibleMoneyBillStash.end(), gone),
        m_VisibleMoneyBillStash.end());
    Recount();
}

int ProceduralStockSystem::TakeFreeSlot()
{
    // Sizes the flags to the baked slots on first use; added entries start out free.
    m_SlotTaken.resize(m_StockPositions.size(), false);
    for (std::size_t i = 0; i < m_SlotTaken.size(); ++i)
        if (!m_SlotTaken[i])
        {
            m_SlotTaken[i] = true;
            return static_cast<int>(i);
        }
    return -1;
}

void ProceduralStockSystem::AddItem(Item* item)
{
    if (!item)
        return;
    // Must precede the fullness test, or slots held by lost items would still count and the new
    // item could be turned away.
    DropLost();
    if (IsStockFull())
        return;
    const int slot = TakeFreeSlot();
    if (slot < 0)
        return;
    const PosRot& place = m_StockPositions[static_cast<std::size_t>(slot)];
    // Recorded before the move starts, so the slot counts as taken during the flight and Land
    // finds the entry whenever the callback runs.
    m_InFlight.push_back(Held{engine::MakeWeak(item), slot});
    Recount();
    // The stock may be destroyed before the item lands; the callback then does nothing.
    engine::Weak<ProceduralStockSystem> self = engine::MakeWeak(this);
    item->LocalMoveTo(place.LocalPos, glm::degrees(glm::eulerAngles(place.LocalRot)), &GetTransform(),
                      [self, item]
                      {
                          if (ProceduralStockSystem* stock = self.Get())
                              stock->Land(item);
                      });
}

// The item pointer is compared and not dereferenced, so it may belong to an item that no longer
// exists. An entry that DropLost has already removed is not found, and the call has no effect.
void ProceduralStockSystem::Land(const Item* item)
{
    auto found = std::find_if(m_InFlight.begin(), m_InFlight.end(),
                              [item](const Held& held) { return held.item.Get() == item; });
    if (found == m_InFlight.end())
        return;
    // Copied before the erase, which invalidates the iterator. No recount is needed, as the sum of
    // the two lists stays the same.
    m_VisibleMoneyBillStash.push_back(*found);
    m_InFlight.erase(found);
}

Item* ProceduralStockSystem::RemoveItemFromStock()
{
    DropLost();
    if (m_VisibleMoneyBillStash.empty())
        return nullptr;
    // DropLost has just removed destroyed items, so the handle at the back still leads to an item.
    const Held top = m_VisibleMoneyBillStash.back();
    m_VisibleMoneyBillStash.pop_back();
    m_SlotTaken[static_cast<std::size_t>(top.slot)] = false;
    Recount();
    return top.item.Get();
}

int ProceduralStockSystem::LandedCount() const
{
    // Skips destroyed items without erasing them, which lets the method stay const.
    return static_cast<int>(std::count_if(m_VisibleMoneyBillStash.begin(), m_VisibleMoneyBillStash.end(),
                                          [](const Held& held) { return static_cast<bool>(held.item); }));
}

// The value is not used: each call counts one bill, takes no slot and leaves the fullness test
// unchanged.
void ProceduralStockSystem::AddInvisibleItemOfValue(int)
{
    ++m_InvisibleMoneyStash;
}

} // namespace Tarvix::Tech::IdleArcade
