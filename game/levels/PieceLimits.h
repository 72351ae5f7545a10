#pragma once
// What a level piece must hold to for the game to play it, beyond reading as a piece: limits on how
// much it holds (a piece with 100,000 objects reads fine and then takes gigabytes to build), numbers
// within the level's space, and a layout the hero can get through: enemies stand on the ground inside
// their combat area (else the area never clears), every ground's top is where the hero runs, the path
// runs over ground and past the walls, the area's exit lies on the ground beyond the area, the finish
// line crosses the path, the path never repeats a point or doubles back, and no killing obstacle stands on
// the path where the hero runs without stopping, or on an enemy.
#include "game/templates/SlashPiece.h"

#include <string>
#include <vector>

namespace engine
{
class AssetReader;
}

namespace game
{

inline constexpr std::size_t MAX_PATH_POINTS = 64;
inline constexpr std::size_t MAX_BOXES = 32;          // ground boxes, and walls
inline constexpr std::size_t MAX_OBJECTS = 64;        // everything in "objects"
inline constexpr std::size_t MAX_ENEMIES = 16;        // of those, enemies
inline constexpr std::size_t MAX_ON_PATH = 32;        // everything in "onPath"
inline constexpr float MAX_COORDINATE = 1000.0f;      // any position or size, in units
inline constexpr float MAX_PATH_TURN_DEGREES = 90.0f; // between neighbouring path segments
inline constexpr float MIN_POINT_SPACING = 0.01f;     // between neighbouring path points
inline constexpr float STANDING_TOLERANCE = 1.0f;     // how far off the ground's top an enemy may stand
inline constexpr float OBSTACLE_CLEARANCE = 1.5f;     // from the path or an enemy, for a killing obstacle
inline constexpr float GROUND_TOP_TOLERANCE = 0.01f;  // off PATH_DEPTH, for the top of a ground box
inline constexpr float GROUND_EDGE_TOLERANCE = 0.25f; // how far past a ground's edge the path may run
inline constexpr float HERO_RADIUS = 0.45f;           // what the path keeps from a wall
inline constexpr float PATH_SAMPLE_STEP = 0.5f;       // along the path, for these checks

// Reports every problem at its field of `root` (the piece file's reader).
void CheckPiecePlayable(engine::AssetReader& root, const SlashPiece& piece);

} // namespace game
