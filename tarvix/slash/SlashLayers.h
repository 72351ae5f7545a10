#pragma once
// Engine layer numbers of the slash-action mode, defined here once: the player's trigger and the drawing
// ray test them, and the game's content puts its colliders on them.
#include "engine/physics/LayerMask.h"

namespace Tarvix::Tech::SlashLayers
{
inline constexpr int DEFAULT = 0;       // props: decoration with plain colliders
inline constexpr int COMBAT_AREA = 7;   // InteractionArea triggers
inline constexpr int DRAW_FACING = 8;   // a drawn path ending here faces along the path
inline constexpr int GROUND = 9;        // walked on and drawn on
inline constexpr int PLAYER = 10;       // the character's trigger and its touch target
inline constexpr int PLAYER_LIMBS = 11; // the character's ragdoll bodies
inline constexpr int ENEMY = 13;        // enemy bodies
inline constexpr int ENEMY_LIMBS = 14;  // enemy ragdoll bodies
inline constexpr int BULLET = 16;       // gun enemies' bullets
inline constexpr int DRAW_BLOCKER = 19; // walls that stop a drawn path
inline constexpr int FINISH_LINE = 22;  // wins the level
inline constexpr int OBSTACLE = 23;     // kills the player

// What the character stands on and what the drawing ray may hit.
inline constexpr engine::LayerMask GROUND_MASK = engine::LayerBit(GROUND);
inline constexpr engine::LayerMask BOARD_MASK = engine::LayersOf({GROUND, DRAW_BLOCKER});
inline constexpr engine::LayerMask PLAYER_MASK = engine::LayerBit(PLAYER);
} // namespace Tarvix::Tech::SlashLayers
