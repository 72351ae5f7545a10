#pragma once
// The up vector of a spline sample. Internal to the spline module.
#include <glm/glm.hpp>

namespace engine::detail
{

// `normal` made perpendicular to the unit `forward`. When the normal runs along the forward (or is
// zero), world up is used instead, and world forward when the forward itself is vertical.
inline glm::vec3 UpAgainst(const glm::vec3& forward, const glm::vec3& normal)
{
    const auto across = [&](const glm::vec3& v) { return v - glm::dot(v, forward) * forward; };
    const glm::vec3 candidates[] = {normal, glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f)};
    for (const glm::vec3& candidate : candidates)
    {
        const glm::vec3 up = across(candidate);
        const float length = glm::length(up);
        if (length > 1e-3f * glm::length(candidate) && length > 1e-12f)
            return up / length;
    }
    return glm::vec3(1.0f, 0.0f, 0.0f); // forward is not a unit vector: nothing sensible left
}

} // namespace engine::detail
