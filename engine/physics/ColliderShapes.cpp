/*
 * Turns a collider's authored size, centre and transform into a Bullet shape, a pose and world
 * bounds. Kinds are told apart by dynamic_cast, and a character controller's companion collider
 * takes radius, height and centre from its controller instead of its own fields. MakeShape and
 * ColliderBounds size capsules through one helper but each work out box and sphere sizes
 * themselves, so a change to those rules has to be made in both.
 */
#include "engine/physics/ColliderShapes.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterControllerCollider.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
// Bullet misbehaves with degenerate shapes; a collider scaled to nothing keeps a speck.
constexpr float MIN_EXTENT = 1e-4f;

struct CapsuleSize
{
    float radius = 0.0f;
    float height = 0.0f; // caps included
};

// Radius follows the larger of the x and z scales, height the y scale, with signs dropped so
// mirrored objects work. Height is held to at least two radii: radius 0.5 and height 2 at scale
// (3, 1, 1) give radius 1.5 and height 3, a plain ball.
CapsuleSize ScaledCapsule(float radius, float height, const glm::vec3& scale)
{
    CapsuleSize size;
    size.radius = std::max(MIN_EXTENT, std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.z)));
    size.height = std::max(2.0f * size.radius, std::abs(height * scale.y));
    return size;
}

// Returns false and leaves `out` alone when the collider is no capsule, or is a companion that has
// no controller at the moment.
bool CapsuleOf(const Collider& collider, const glm::vec3& scale, CapsuleSize& out)
{
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
    {
        out = ScaledCapsule(capsule->radius, capsule->height, scale);
        return true;
    }
    if (auto* companion = dynamic_cast<const CharacterControllerCollider*>(&collider))
        if (const CharacterController* controller = companion->Controller())
        {
            out = ScaledCapsule(controller->radius, controller->height, scale);
            return true;
        }
    return false;
}

glm::vec3 LocalCenter(const Collider& collider)
{
    if (auto* companion = dynamic_cast<const CharacterControllerCollider*>(&collider))
        if (const CharacterController* controller = companion->Controller())
            return controller->center;
    return collider.center;
}

float MaxAbs(const glm::vec3& v)
{
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}
} // namespace

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider, const glm::vec3& worldScale)
{
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider))
    {
        // btBoxShape takes half extents: size (2, 1, 0) at scale (1, -2, 1) becomes (1, 1,
        // 0.0001).
        const glm::vec3 half = glm::max(glm::abs(box->size * worldScale) * 0.5f, glm::vec3(MIN_EXTENT));
        return std::make_unique<btBoxShape>(ToBt(half));
    }
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return std::make_unique<btSphereShape>(
            std::max(MIN_EXTENT, std::abs(sphere->radius) * MaxAbs(worldScale)));
    CapsuleSize capsule;
    if (CapsuleOf(collider, worldScale, capsule))
        return std::make_unique<btCapsuleShape>(capsule.radius, capsule.height - 2.0f * capsule.radius);
    return std::make_unique<btSphereShape>(MIN_EXTENT); // an unknown kind: present, but a speck
}

void ControllerCapsule(const CharacterController& controller, const glm::vec3& worldScale, float& radius,
                       float& height)
{
    const CapsuleSize size = ScaledCapsule(controller.radius, controller.height, worldScale);
    radius = size.radius;
    height = size.height;
}

btTransform ColliderPose(const Collider& collider)
{
    const Transform& transform = collider.GetTransform();
    const glm::vec3 position = transform.TransformPoint(LocalCenter(collider));
    // Only the shape's own orientation is dropped here; the centre above is still placed by the
    // full transform, rotation included.
    const bool upright = dynamic_cast<const CharacterControllerCollider*>(&collider) != nullptr;
    return ToBt(position, upright ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : transform.Rotation());
}

void ColliderBounds(const Collider& collider, glm::vec3& min, glm::vec3& max)
{
    const Transform& transform = collider.GetTransform();
    const glm::vec3 scale = transform.LossyScale();
    const btTransform pose = ColliderPose(collider);
    const glm::vec3 center = ToGlm(pose.getOrigin());
    const glm::mat3 rotation = glm::mat3_cast(ToGlm(pose.getRotation()));
    glm::vec3 extent(MIN_EXTENT);
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider))
    {
        const glm::vec3 half = glm::abs(box->size * scale) * 0.5f;
        // Each local axis adds its absolute world direction times its half size, which gives the
        // tightest axis-aligned box. Half sizes (2, 1, 1) turned 90 degrees about y give (1, 1,
        // 2), plus the starting speck.
        for (int axis = 0; axis < 3; ++axis)
            extent += glm::abs(rotation[axis]) * half[axis];
    }
    else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        extent = glm::vec3(std::abs(sphere->radius) * MaxAbs(scale));
    else
    {
        // A capsule is a segment along local y swelled by its radius, so only the segment is
        // rotated. An unknown kind keeps the speck set above, matching MakeShape.
        CapsuleSize capsule;
        if (CapsuleOf(collider, scale, capsule))
            extent =
                glm::abs(rotation[1]) * (capsule.height * 0.5f - capsule.radius) + glm::vec3(capsule.radius);
    }
    min = center - extent;
    max = center + extent;
}

} // namespace engine
