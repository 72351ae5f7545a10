#pragma once
// Registers the interaction zone's states (so configuration assets can name them) and its
// components. Safe to call more than once; the zone calls it before it builds its states.
namespace Tarvix::Tech::IS
{
void RegisterInteractionTypes();
}
