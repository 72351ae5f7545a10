#pragma once
// Plain settings shared by the tween kinds: loop styles, rotation styles and the creation
// structs of punches, shakes and paths.
#include <glm/glm.hpp>

#include <cstdint>

namespace engine
{

enum class LoopType
{
    Restart,     // every loop plays from the start again
    Yoyo,        // odd loops play backwards, so an even loop count ends at the start
    Incremental, // every loop continues from where the previous one ended (a sequence restarts)
};

enum class RotateMode
{
    Shortest, // interpolate the rotations along the shortest arc
    Euler,    // interpolate the Euler angles as given (-179 → 179 turns 358 degrees; spins > 360 work)
};

// A punch swings from the start towards `punch`, back past the start and out again, settling at
// the start when the tween ends.
struct PunchOptions
{
    int vibrato = 10;        // swings after the first one
    float elasticity = 1.0f; // 0: never past the start; 1: swings as far back as forward
};

// A shake jumps between random offsets within `strength` and ends back at the start.
struct ShakeOptions
{
    int vibrato = 10;         // offsets visited over the whole tween
    float randomness = 90.0f; // degrees: 0 makes every offset the opposite of the one before
    bool fadeOut = true;      // offsets shrink towards the end
    std::uint32_t seed = 0;   // 0: drawn from the manager's generator (deterministic per run)
};

enum class PathType
{
    Linear,     // straight segments between the points
    CatmullRom, // a smooth curve through every point
};

struct PathOptions
{
    PathType type = PathType::Linear;
    int resolution = 10; // samples per curved segment used to move at an even speed
    // Fraction of the path to look ahead while moving; the object faces that point. < 0: keep the
    // rotation. A tiny value (0.0001) faces along the current direction of travel.
    float lookAhead = -1.0f;
    glm::vec3 up{0.0f, 1.0f, 0.0f};
};

} // namespace engine
