#pragma once
// The unlock chains applied to a layout's states, as the running map applies them to its items: used
// by the map maker to set initial states and by its debugging operations.
#include "idlearcade/map/MapLayout.h"

namespace Tarvix::Tech::IdleArcade
{

// The tile opens and its zone items go on sale.
void MarkTileAvailableAtStart(MapLayout& layout, int tile);
// The tile has been paid for: it opens, its dependants and its non-manual zone items go on sale.
void UnlockLayoutTile(MapLayout& layout, int tile);
// Every tile of the trigger's group is paid for, in order.
void FireLayoutTrigger(MapLayout& layout, int trigger);

} // namespace Tarvix::Tech::IdleArcade
