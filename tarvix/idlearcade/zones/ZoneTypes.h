#pragma once
// The zone components and the zone's four states, by name. Called by every zone when it is made
// (again does nothing), so an owner's state table never misses them.

namespace Tarvix::Tech
{

void RegisterZoneTypes();

} // namespace Tarvix::Tech
