#pragma once
// Label and pad placements adjusted by hand in a built map, copied back into the map data so that
// the next build keeps them.
#include "idlearcade/map/MapLayout.h"
#include "idlearcade/map/MapObject.h"

namespace Tarvix::Tech::IdleArcade
{

// For every tile group whose main tile carries a trigger in `layout`, its label and pad placements
// replace the group's. Returns how many groups were copied.
int CopyPlacementsToMapObject(const MapLayout& layout, MapObject& mapObject);

} // namespace Tarvix::Tech::IdleArcade
