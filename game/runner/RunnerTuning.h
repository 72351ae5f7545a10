#pragma once
// The runner's body and jump as the runner scene builds them, in one place: the level checks predict
// a jump's flight from the same numbers the physics then flies.
#include <glm/glm.hpp>

namespace game::RunnerTuning
{
inline constexpr float HALF_HEIGHT = 0.7f; // the body rides this far above the spline
inline constexpr float HALF_WIDTH = 0.4f;  // half its side, across and along the track
inline constexpr float MOVE_SPEED = 7.0f;
inline constexpr float JUMP_FORCE = 400.0f;
inline constexpr glm::vec3 JUMP_DIRECTION{0.0f, 1.0f, 0.0f};
inline constexpr float MASS = 1.0f;
inline constexpr float FIXED_STEP = 0.02f; // the world's physics step
inline constexpr float GRAVITY = -9.81f;
inline constexpr float GROUND_CHECK_RADIUS = 0.25f; // at the feet
inline constexpr float IDLE_SCAN_GROUND_AFTER = 0.5f;
// Falling this far below the ground it last ran on, the runner is lost.
inline constexpr float FALL_DEATH_DEPTH = 8.0f;

// A jump pad's trigger, centred on its position: the runner touches it this far before the centre.
inline constexpr glm::vec3 JUMP_PAD_SIZE{2.4f, 0.3f, 1.0f};
// The finish gate's trigger across the track.
inline constexpr glm::vec3 FINISH_SIZE{6.0f, 3.0f, 0.6f};
} // namespace game::RunnerTuning
