/*
 * Follows each group's main tile number to its tile in the layout, and from there by index to the
 * trigger whose four placement vectors are copied over the group's. Groups that cannot be followed
 * that far keep their placements and are not counted.
 */
#include "idlearcade/map/MapPlacements.h"

namespace Tarvix::Tech::IdleArcade
{

int CopyPlacementsToMapObject(const MapLayout& layout, MapObject& mapObject)
{
    int copied = 0;
    for (TileUnlockSettings& group : mapObject.TileUnlockSettings)
    {
        if (group.TileNumbers.empty())
            continue;
        const int main = group.TileNumbers.front();
        // Tile numbers come from the map data unchecked, so one outside this layout is skipped
        // before it is used as an index.
        if (main < 0 || main >= static_cast<int>(layout.tiles.size()))
            continue;
        const int trigger = layout.tiles[static_cast<std::size_t>(main)].UnlockTrigger;
        if (trigger == MapTileData::None)
            continue;
        const MapTriggerData& found = layout.triggers[static_cast<std::size_t>(trigger)];
        group.PosCanvas = found.PosCanvas;
        group.RotCanvas = found.RotCanvas;
        group.PosTrigger = found.PosTrigger;
        group.RotTrigger = found.RotTrigger;
        ++copied;
    }
    return copied;
}

} // namespace Tarvix::Tech::IdleArcade
