/*
 * Answers questions about the map by searching the world afresh on each call, so no pointer is
 * kept between frames. Each query starts from the first MapManager found; without one the counts
 * are zero and the lists gain nothing. The zone queries share ForEachZoneItem, while the tile
 * queries read the map directly.
 */
#include "game/idle/sim/IdleMapView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/idle/ShopZone.h"
#include "game/idle/map/ShopZoneItem.h"
#include "idlearcade/map/MapManager.h"
#include "idlearcade/map/MapTile.h"
#include "idlearcade/map/MapTileUnlockTrigger.h"
#include "idlearcade/zones/ZoneUnlockUI.h"

namespace game
{
namespace
{
using namespace Tarvix::Tech::IdleArcade;

MapManager* FindMap(engine::World& world)
{
    const auto found = world.FindObjectsAssignableTo<MapManager>();
    return found.empty() ? nullptr : found.front();
}

// Skips null tiles and any item that is not a ShopZoneItem, an empty item included, since the cast
// then yields null.
template <class Visit>
void ForEachZoneItem(engine::World& world, Visit visit)
{
    if (MapManager* map = FindMap(world))
        for (const auto& tile : map->MapTiles)
            if (tile)
                for (const auto& item : tile->ZoneItems)
                    if (auto* zone = dynamic_cast<ShopZoneItem*>(item.Get()))
                        visit(*zone);
}
} // namespace

std::vector<TileGroupOnSale> TileGroupsOnSale(engine::World& world)
{
    std::vector<TileGroupOnSale> groups;
    MapManager* map = FindMap(world);
    if (!map)
        return groups;
    for (const auto& tile : map->MapTiles)
    {
        if (!tile || tile->CurrentState() != UnlockItemState::AVAILABLE_FOR_UNLOCK)
            continue;
        auto* pad = dynamic_cast<MapTileUnlockTrigger*>(tile->UnlockTrigger.Get());
        // A pad whose unlock has already been triggered is left out even while its tile still
        // reads as for sale, so TileDone sees the group gone and ends the task.
        if (pad && pad->GetSceneObject().ActiveInHierarchy() && !pad->HasTrigerredUnlock())
        {
            // A pad that has not started yet shows its full price.
            const int remaining = pad->RemainingCost() > 0 ? pad->RemainingCost() : pad->BaseUnlockCost;
            groups.push_back({pad->ItemId, pad->GetTransform().Position(), remaining});
        }
    }
    return groups;
}

int OpenTileCount(engine::World& world)
{
    MapManager* map = FindMap(world);
    return map ? map->OpenTileCount() : 0;
}

int TileCount(engine::World& world)
{
    MapManager* map = FindMap(world);
    return map ? static_cast<int>(map->MapTiles.size()) : 0;
}

// Appends to the caller's list without clearing it, which lets ZonesOnSale put its own zones in
// first.
void AddMapZonesOnSale(engine::World& world, std::vector<ZoneOnSale>& zones)
{
    ForEachZoneItem(world,
                    [&](ShopZoneItem& item)
                    {
                        ShopZone* zone = item.Zone();
                        if (!zone ||
                            zone->CurrentZoneState() != Tarvix::Tech::IZone::States::AVAILABLE_FOR_UNLOCK ||
                            !zone->GetSceneObject().ActiveInHierarchy())
                            return;
                        // Without a board the price left reads as 0, which sorts the zone as the
                        // cheapest.
                        Tarvix::Tech::ZoneUnlockUI* board = zone->ZoneUnlockUI.Get();
                        zones.push_back({zone->UniqueZoneId, zone->GetTransform().Position(),
                                         board ? board->RemainingCoinValue() : 0});
                    });
}

// Goes by the item's state, not the zone's: the item opens as soon as its zone starts unlocking,
// so a purchase counts from that moment.
int MapZonesUnlocked(engine::World& world)
{
    int count = 0;
    ForEachZoneItem(world,
                    [&](ShopZoneItem& item)
                    {
                        if (item.CurrentState() == UnlockItemState::AVAILABLE)
                            ++count;
                    });
    return count;
}

int MapZonesTotal(engine::World& world)
{
    int count = 0;
    ForEachZoneItem(world, [&](ShopZoneItem&) { ++count; });
    return count;
}

} // namespace game
