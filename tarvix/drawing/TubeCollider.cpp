/*
 * A path is first thinned to the points that matter for its shape, then each pair of neighbouring
 * points left becomes one capsule under a common root. The tolerance trades capsules for accuracy:
 * a larger one drops more points. Points, radius and tolerance are all in the parent's local
 * units.
 */
#include "drawing/TubeCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <utility>

namespace Tarvix::Tech
{
namespace
{
// Points closer than this count as one, and a capsule shorter than this gets no direction.
constexpr float MIN_STEP = 1e-5f;
constexpr const char* COLLIDER_NAME = "TubeCollider";

float DistanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b)
{
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // The clamp keeps the nearest point between a and b. When both ends coincide, as on a closed
    // path, t = 0 gives the plain distance to a instead of a division by zero.
    const float t = lengthSquared > 0.0f ? glm::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// The rotation that turns local +Y (a capsule's axis) onto `direction` (unit length).
glm::quat AxisTo(const glm::vec3& direction)
{
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    const float d = glm::dot(up, direction);
    // Close to straight down, both 1 + d and the cross product approach zero and leave nothing to
    // normalize, so a half turn about X is used.
    if (d < -0.9999f)
        return glm::angleAxis(glm::radians(180.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::vec3 c = glm::cross(up, direction);
    // For +X, d is 0 and c is (0, 0, -1), which normalizes to a turn of -90 degrees about Z,
    // taking +Y to +X.
    return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}
} // namespace

std::vector<glm::vec3> SimplifyPath(const std::vector<glm::vec3>& path, float tolerance)
{
    std::vector<glm::vec3> points;
    for (const glm::vec3& p : path)
        if (points.empty() || glm::length(p - points.back()) > MIN_STEP)
            points.push_back(p);
    if (points.size() < 3)
        return points;
    // Splits a stretch at its farthest point while that point is off it by more than the tolerance.
    std::vector<bool> keep(points.size(), false);
    keep.front() = keep.back() = true;
    // Stretches wait on an explicit stack instead of recursion. Their order does not matter,
    // because keep is indexed by position and read from front to back at the end.
    std::vector<std::pair<std::size_t, std::size_t>> stretches{{0, points.size() - 1}};
    while (!stretches.empty())
    {
        const auto [first, last] = stretches.back();
        stretches.pop_back();
        float farthest = 0.0f;
        std::size_t split = first;
        for (std::size_t i = first + 1; i < last; ++i)
        {
            const float d = DistanceToSegment(points[i], points[first], points[last]);
            if (d > farthest)
            {
                farthest = d;
                split = i;
            }
        }
        // The tolerance must not be negative: a straight stretch has farthest = 0 and split =
        // first, and would be pushed again forever. For (0,0), (1,1), (2,0) with 0.05, the middle
        // point is 1 off and is kept; at (1,0.03) it is dropped.
        if (farthest <= tolerance)
            continue;
        keep[split] = true;
        stretches.push_back({first, split});
        stretches.push_back({split, last});
    }
    std::vector<glm::vec3> kept;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (keep[i])
            kept.push_back(points[i]);
    return kept;
}

engine::SceneObject* BuildTubeCollider(engine::SceneObject& parent, const std::vector<glm::vec3>& localPath,
                                       float radius, float tolerance)
{
    const std::vector<glm::vec3> stretch = SimplifyPath(localPath, tolerance);
    if (stretch.empty())
        return nullptr;
    engine::World& world = parent.GetWorld();
    engine::SceneObject* root = world.CreateObject(COLLIDER_NAME, &parent);
    root->SetLayer(parent.Layer());
    auto addCapsule = [&](const glm::vec3& a, const glm::vec3& b, std::size_t index)
    {
        engine::SceneObject* piece = world.CreateObject("Capsule" + std::to_string(index), root);
        piece->SetLayer(parent.Layer());
        const glm::vec3 ab = b - a;
        const float length = glm::length(ab);
        piece->GetTransform().SetLocalPosition((a + b) * 0.5f);
        // A closed path can reduce to two equal ends; dividing by that zero length would spoil the
        // rotation.
        if (length > MIN_STEP)
            piece->GetTransform().SetLocalRotation(AxisTo(ab / length));
        auto* capsule = piece->AddComponent<engine::CapsuleCollider>();
        capsule->radius = radius;
        // The height includes both round caps: a stretch of 2 with radius 0.5 gives 3, so the cap
        // centres lie on a and b.
        capsule->height = length + 2.0f * radius;
    };
    if (stretch.size() == 1)
        addCapsule(stretch[0], stretch[0], 0); // a dot: a ball
    for (std::size_t i = 0; i + 1 < stretch.size(); ++i)
        addCapsule(stretch[i], stretch[i + 1], i);
    return root;
}

} // namespace Tarvix::Tech
