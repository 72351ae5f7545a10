#pragma once
// Engine layers of the shop's stock code.
namespace game
{
// The idle-arcade player's own layer: the till's cashier zone looks for colliders on it.
inline constexpr int IDLE_PLAYER_LAYER = 30;
} // namespace game
