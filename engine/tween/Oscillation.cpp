/*
 * Computes the offsets that punches and shakes add to a start value. A punch is a formula
 * evaluated at each step, while a shake is built once as a list of random points and then sampled
 * by interpolation. The random numbers come from a generator seeded by the caller and passed
 * through the helpers, so adding or reordering draws changes the shake a given seed produces.
 */
#include "engine/tween/Oscillation.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace engine
{
namespace
{

glm::vec3 RandomUnitVector(std::mt19937& rng)
{
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> turn(0.0f, 2.0f * std::numbers::pi_v<float>);
    // An evenly drawn height with an even turn spreads directions evenly over the sphere.
    const float z = unit(rng);
    const float phi = turn(rng);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// Any unit vector at right angles to `v`.
glm::vec3 Perpendicular(const glm::vec3& v, std::mt19937& rng)
{
    for (int attempt = 0; attempt < 8; ++attempt)
    {
        const glm::vec3 c = glm::cross(v, RandomUnitVector(rng));
        // A random vector almost parallel to `v` gives a cross product too short to normalize, so
        // another is drawn.
        if (glm::length(c) > 1e-3f)
            return glm::normalize(c);
    }
    const glm::vec3 axis = std::abs(v.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(v, axis));
}
} // namespace

float PunchWave(float u, int vibrato, float elasticity)
{
    u = std::clamp(u, 0.0f, 1.0f);
    // With vibrato 1 there are two swings: u = 0.25 gives 0.75, and u = 0.75 gives -0.25 times the
    // elasticity.
    const float swings = static_cast<float>(std::max(0, vibrato) + 1);
    float wave = std::sin(std::numbers::pi_v<float> * swings * u);
    if (wave < 0.0f)
        wave *= std::clamp(elasticity, 0.0f, 1.0f);
    return wave * (1.0f - u);
}

std::vector<glm::vec3> BuildShakeOffsets(const glm::vec3& strength, const ShakeOptions& options,
                                         std::uint32_t seed)
{
    const int count = std::max(1, options.vibrato);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    const float maxTurn = glm::radians(std::clamp(options.randomness, 0.0f, 180.0f));

    std::vector<glm::vec3> offsets;
    offsets.reserve(static_cast<size_t>(count) + 2);
    offsets.emplace_back(0.0f);
    glm::vec3 direction = RandomUnitVector(rng);
    for (int i = 0; i < count; ++i)
    {
        if (i > 0)
        {
            // Swing back the other way, turned by up to `randomness` degrees.
            const glm::vec3 back = -direction;
            const glm::quat turn = glm::angleAxis(maxTurn * spread(rng), Perpendicular(back, rng));
            direction = glm::normalize(turn * back);
        }
        // With 4 offsets the factors are 1, 0.75, 0.5 and 0.25.
        const float fade = options.fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        offsets.push_back(direction * strength * fade);
    }
    offsets.emplace_back(0.0f);
    return offsets;
}

glm::vec3 SampleShake(const std::vector<glm::vec3>& offsets, float u)
{
    if (offsets.size() < 2)
        return glm::vec3(0.0f);
    u = std::clamp(u, 0.0f, 1.0f);
    const float scaled = u * static_cast<float>(offsets.size() - 1);
    // At u = 1 the index would be the last point, which has no successor; the cap selects the last
    // segment with local = 1.
    const size_t index = std::min(static_cast<size_t>(scaled), offsets.size() - 2);
    const float local = scaled - static_cast<float>(index);
    return glm::mix(offsets[index], offsets[index + 1], local);
}

} // namespace engine
