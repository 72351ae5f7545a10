/*
 * Mixes camera poses and builds look-at rotations.
 */
#include "engine/camera/CameraPose.h"

#include <cmath>

namespace engine
{

CameraPose BlendPoses(const CameraPose& from, const CameraPose& to, float weight)
{
    // Handing back the inputs themselves keeps both end poses free of rounding.
    if (weight <= 0.0f)
        return from;
    if (weight >= 1.0f)
        return to;
    CameraPose pose;
    pose.position = from.position + (to.position - from.position) * weight;
    pose.rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, weight));
    pose.fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * weight;
    return pose;
}

glm::quat LookRotation(const glm::vec3& eye, const glm::vec3& target, const glm::quat& fallback)
{
    const glm::vec3 direction = target - eye;
    if (glm::length(direction) < 1e-6f)
        return fallback;
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // The cross product of nearly parallel vectors is too close to zero to normalize, so within
    // about 0.8 degrees of vertical +Z stands in as up.
    if (std::abs(glm::dot(forward, up)) > 0.9999f)
        up = glm::vec3(0.0f, 0.0f, 1.0f); // looking straight up or down
    const glm::vec3 right = glm::normalize(glm::cross(up, forward));
    // The columns are where +X, +Y and +Z end up, which makes +Z the viewing direction.
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

} // namespace engine
