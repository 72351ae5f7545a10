#pragma once
// Small vector and rotation steps the slash-action characters share (+Z forward, +Y up).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Tarvix::Tech::SlashMath
{

inline glm::vec3 Horizontal(glm::vec3 v)
{
    v.y = 0.0f;
    return v;
}

// The rotation that looks along `forward` with `up` as near to up as it can be; identity-like
// fallbacks for a zero or vertical `forward`.
inline glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f))
{
    const float length = glm::length(forward);
    if (length < 1e-6f)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 f = forward / length;
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f)
        r = glm::cross(glm::vec3(0.0f, 0.0f, -1.0f), f); // looking straight up or down
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

// From `from` toward `to` by at most `maxDegrees`, along the shortest arc.
inline glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees)
{
    const float cosHalf = glm::clamp(std::abs(glm::dot(from, to)), 0.0f, 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(cosHalf));
    if (angle <= maxDegrees || angle < 1e-4f)
        return to;
    if (maxDegrees <= 0.0f)
        return from;
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

inline glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxDistance)
{
    const glm::vec3 delta = to - from;
    const float distance = glm::length(delta);
    if (distance <= maxDistance || distance < 1e-6f)
        return to;
    return from + delta / distance * maxDistance;
}

// The share of full speed for a runner that turns at a bounded rate toward `toTarget` while facing
// `forward`: the cosine of the angle between them, none when the target lies behind. Running at
// full speed whatever the heading, a target inside the turning circle is circled for ever; at this
// share the distance to it never grows, and the runner turns on the spot when it faces away.
inline float SteeringSpeedShare(const glm::vec3& forward, const glm::vec3& toTarget)
{
    const float lengths = glm::length(forward) * glm::length(toTarget);
    if (lengths < 1e-6f)
        return 1.0f;
    return glm::clamp(glm::dot(forward, toTarget) / lengths, 0.0f, 1.0f);
}

} // namespace Tarvix::Tech::SlashMath
