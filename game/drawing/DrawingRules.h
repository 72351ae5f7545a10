#pragma once
// The drawing mode's sizes, places and times, shared by its scene, its levels, their validator and
// its bots. The level is drawn in the plane z = 0 and seen straight on by an orthographic camera:
// world x to the right, y up.
#include "engine/physics/LayerMask.h"

#include <glm/glm.hpp>

namespace game::DrawingRules
{
// Engine layers of the mode's colliders.
inline constexpr int BOARD_LAYER = 24;        // the drawing surface behind the level
inline constexpr int DRAW_BLOCKER_LAYER = 19; // a stroke that touches one ends there
inline constexpr int BALL_LAYER = 25;
inline constexpr int GOAL_LAYER = 26;
inline constexpr engine::LayerMask DRAW_MASK = engine::LayersOf({BOARD_LAYER, DRAW_BLOCKER_LAYER});

// What the camera shows: 20 units high, centred on the origin.
inline constexpr float VIEW_HALF_HEIGHT = 10.0f;
// Where levels place things: inside the picture on a portrait screen, below the HUD row.
inline constexpr glm::vec2 AREA_MIN{-5.2f, -9.0f};
inline constexpr glm::vec2 AREA_MAX{5.2f, 7.4f};
inline constexpr float BOARD_DEPTH = 1.0f; // the board stands behind the level's plane

inline constexpr float BALL_RADIUS = 0.35f;
inline constexpr float LINE_POINT_SIZE = 2.5f; // times the tube library's radius of 0.1
inline constexpr float TUBE_RADIUS = 0.1f * LINE_POINT_SIZE;
inline constexpr float GOAL_SIZE = 1.4f; // the goal's square trigger
inline constexpr float BALL_DRAG = 0.15f;

// Below this height, or this far to a side, the ball has left the level.
inline constexpr float FALL_Y = -11.5f;
inline constexpr float FALL_X = 7.5f;

// Seconds of game time: the ball drops by itself this long after the start, drawn line or not;
// once it rolls, it has this long to reach the goal, and resting this long ends the level.
inline constexpr float DROP_SECONDS = 10.0f;
inline constexpr float STROKE_GRACE_SECONDS = 4.0f; // a stroke under way when the wait runs out
inline constexpr float ROLL_SECONDS = 15.0f;
inline constexpr float REST_SECONDS = 1.5f;
inline constexpr float REST_SPEED = 0.08f;
} // namespace game::DrawingRules
