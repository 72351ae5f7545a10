#pragma once
// Where a camera is, where it looks and how wide it sees.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine
{

struct CameraPose
{
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f; // vertical, degrees
};

// `weight` 0 gives `from`, 1 gives `to` exactly; rotations take the short way round.
CameraPose BlendPoses(const CameraPose& from, const CameraPose& to, float weight);

// The rotation that looks from `eye` at `target` (+Z forward, +Y up), or `fallback` when the two
// points coincide.
glm::quat LookRotation(const glm::vec3& eye, const glm::vec3& target, const glm::quat& fallback);

} // namespace engine
