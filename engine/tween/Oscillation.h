#pragma once
// The curves behind punches and shakes: offsets from a start value over the tween's fraction,
// zero at both ends so the target always comes back to where it started.
#include "engine/tween/TweenOptions.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine
{

// Fraction of the punch applied at `u` (0 … 1): +1 towards the punch, negative past the start.
// (vibrato + 1) swings that shrink to nothing by u = 1; swings past the start scale by elasticity.
float PunchWave(float u, int vibrato, float elasticity);

// The offsets a shake visits, evenly spaced in time, starting and ending with zero.
std::vector<glm::vec3> BuildShakeOffsets(const glm::vec3& strength, const ShakeOptions& options,
                                         std::uint32_t seed);

// The offset at `u` (0 … 1), moving in straight lines between the visited offsets.
glm::vec3 SampleShake(const std::vector<glm::vec3>& offsets, float u);

} // namespace engine
