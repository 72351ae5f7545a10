/*
 * Applies unlock steps to the stored states of a MapLayout, where tile, zone and trigger numbers
 * are indexes into its vectors. Firing a trigger unlocks the tiles of its group in turn, and each
 * of those puts its dependants and zone items on sale.
 */
#include "idlearcade/map/MapLayoutChains.h"

#include "engine/core/Assert.h"

namespace Tarvix::Tech::IdleArcade
{
namespace
{
MapTileData& TileOf(MapLayout& layout, int tile)
{
    TARVIX_ASSERT(tile >= 0 && tile < static_cast<int>(layout.tiles.size()), "no such tile");
    return layout.tiles[static_cast<std::size_t>(tile)];
}

void OfferZone(MapLayout& layout, int zone)
{
    layout.zones[static_cast<std::size_t>(zone)].State = UnlockItemState::AVAILABLE_FOR_UNLOCK;
}
} // namespace

// Manual zone items are offered here too, whereas UnlockLayoutTile passes over them.
void MarkTileAvailableAtStart(MapLayout& layout, int tile)
{
    MapTileData& data = TileOf(layout, tile);
    data.State = UnlockItemState::AVAILABLE;
    for (int zone : data.ZoneItems)
        OfferZone(layout, zone);
}

// Goes one step deep: a dependant only goes on sale, and its own dependants and zone items keep
// their states.
void UnlockLayoutTile(MapLayout& layout, int tile)
{
    TileOf(layout, tile).State = UnlockItemState::AVAILABLE;
    const MapTileData& data = TileOf(layout, tile);
    for (int dependent : data.DependentItemsToNotifyOnUnlock)
        TileOf(layout, dependent).State = UnlockItemState::AVAILABLE_FOR_UNLOCK;
    for (int zone : data.ZoneItems)
        if (!layout.zones[static_cast<std::size_t>(zone)].ZoneManualUnlock)
            OfferZone(layout, zone);
}

void FireLayoutTrigger(MapLayout& layout, int trigger)
{
    TARVIX_ASSERT(trigger >= 0 && trigger < static_cast<int>(layout.triggers.size()), "no such trigger");
    const std::vector<int> tiles = layout.triggers[static_cast<std::size_t>(trigger)].ItemsToUnlock;
    for (int tile : tiles)
        UnlockLayoutTile(layout, tile);
}

} // namespace Tarvix::Tech::IdleArcade
