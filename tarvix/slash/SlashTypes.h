#pragma once
// The slash-action module's component types and the player's states, by name. A program that plays
// the mode calls this once at start-up (again does nothing); configuration assets can then name them.

namespace Tarvix::Tech
{

void RegisterSlashTypes();

} // namespace Tarvix::Tech
