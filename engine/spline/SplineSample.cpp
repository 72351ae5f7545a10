#include "engine/spline/SplineSample.h"

#include "engine/spline/SplineFrame.h"

namespace engine
{

glm::quat SplineSample::Rotation() const
{
    const float length = glm::length(forward);
    const glm::vec3 f = length > 1e-12f ? forward / length : glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 u = detail::UpAgainst(f, up);
    const glm::vec3 r = glm::cross(u, f);
    // Columns are where the local axes go: +X right, +Y up, +Z forward.
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

} // namespace engine
