/*
 * Keeps a map item and the shop zone inside it in the same state, in both directions. Item changes
 * go down through SyncZone, which Start and the state hooks share; a purchase on the zone comes up
 * through the listener that Follow adds. Follow has to run before Start, because it does not sync
 * the zone itself.
 */
#include "game/idle/map/ShopZoneItem.h"

#include "engine/core/SceneObject.h"
#include "game/idle/ShopZone.h"
#include "idlearcade/map/MapTile.h"
#include "idlearcade/zones/ZoneStates.h"

#include <algorithm>

namespace game
{
namespace
{
using State = Tarvix::Tech::IdleArcade::UnlockItemState;
using Tarvix::Tech::IZone;

bool IsIn(const ShopZone* zone, IZone::States state)
{
    return zone && zone->CurrentZoneState() == state;
}
} // namespace

void ShopZoneItem::Follow(ShopZone& zone)
{
    m_Zone = engine::WeakOf(&zone);
    m_Listener = zone.OnStateChange.Add(
        [this](IZone*, std::optional<std::type_index>, std::type_index newState)
        {
            // Only the step into unlocking opens the item; changes such as hidden or for sale,
            // which SyncZone causes itself, end here.
            if (newState != typeid(Tarvix::Tech::IZoneUnlock))
                return;
            ChangeState(State::AVAILABLE);
            // Comes after the state change so that this item already counts as open in the check.
            OfferTheTilesManualItems();
        });
}

void ShopZoneItem::OnDestroy()
{
    // The listener captures this item, so it must not outlive it; a zone already gone needs no
    // removal.
    if (ShopZone* zone = m_Zone.Get())
        zone->OnStateChange.Remove(m_Listener);
}

void ShopZoneItem::Start()
{
    m_Started = true;
    SyncZone();
}

void ShopZoneItem::OnHidden()
{
    SyncZone();
}

void ShopZoneItem::OnAvailableForUnlock()
{
    IZoneItem::OnAvailableForUnlock();
    SyncZone();
}

void ShopZoneItem::OnAvailable()
{
    IZoneItem::OnAvailable();
    SyncZone();
}

void ShopZoneItem::SyncZone()
{
    ShopZone* zone = m_Zone.Get();
    if (!zone || !m_Started)
        return;
    switch (CurrentState())
    {
    case State::HIDDEN:
        if (!IsIn(zone, IZone::States::HIDDEN))
            zone->MarkHidden();
        break;
    case State::AVAILABLE_FOR_UNLOCK:
        if (!IsIn(zone, IZone::States::AVAILABLE_FOR_UNLOCK))
            zone->MarkAvailableForUnlock();
        break;
    case State::AVAILABLE:
        // Bought just now, the zone is unlocking and opens itself; restored, it opens at once.
        if (!IsIn(zone, IZone::States::AVAILABLE) && !IsIn(zone, IZone::States::UNLOCK))
            zone->MarkAvailable();
        break;
    }
}

void ShopZoneItem::OfferTheTilesManualItems()
{
    auto* tile = GetSceneObject().GetComponentInParent<Tarvix::Tech::IdleArcade::MapTile>();
    if (!tile)
        return;
    const auto& items = tile->ZoneItems;
    // Empty entries and manual items do not hold the offer back: with a shelf open, a supply point
    // still for sale and a manual sign, the sign stays hidden until the supply point opens.
    const bool othersOpen =
        std::all_of(items.begin(), items.end(),
                    [](const auto& item)
                    { return !item || item->ZoneManualUnlock || item->CurrentState() == State::AVAILABLE; });
    if (!othersOpen)
        return;
    for (const auto& item : items)
        if (item && item->ZoneManualUnlock && item->CurrentState() == State::HIDDEN)
            item->ChangeState(State::AVAILABLE_FOR_UNLOCK);
}

} // namespace game
