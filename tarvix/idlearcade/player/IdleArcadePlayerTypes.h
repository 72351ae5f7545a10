#pragma once
namespace Tarvix::Tech::IdleArcade
{
// Names the player's component and its two states for assets and the state tables. Idempotent.
void RegisterIdleArcadePlayerTypes();
} // namespace Tarvix::Tech::IdleArcade
