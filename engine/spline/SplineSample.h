#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine
{

// A point on a spline in world space.
struct SplineSample
{
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f}; // unit tangent in the direction of travel
    glm::vec3 up{0.0f, 1.0f, 0.0f};      // unit, perpendicular to forward
    float size = 1.0f;
    double percent = 0.0; // fraction 0..1 of the spline's length

    glm::vec3 Right() const { return glm::normalize(glm::cross(up, forward)); }
    // Looks along `forward` with `up` (+Z forward, +Y up, as transforms do).
    glm::quat Rotation() const;
};

} // namespace engine
