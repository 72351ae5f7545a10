/*
 * Finds the main camera and converts between world space, camera space and screen pixels. All
 * conversions rest on two helpers: one maps pixels to a -1..1 picture, the other gives half the
 * picture's size, and their product is a camera-space offset. That offset applies at any depth
 * when orthographic, and at distance 1 when in perspective, where it has to grow with depth.
 * Enabling and disabling keep the list that the main camera lookup reads first.
 */
#include "engine/render/Camera.h"

#include "engine/core/EnabledComponents.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <vector>

namespace engine
{
// The main camera is asked for every frame: the enabled ones are listed, not searched for.
void Camera::OnEnable()
{
    EnabledComponents<Camera>::Add(*this);
}

void Camera::OnDisable()
{
    EnabledComponents<Camera>::Remove(*this);
}

Camera* Camera::Main()
{
    World* world = World::Current();
    return world ? Main(*world) : nullptr;
}

Camera* Camera::Main(const World& world)
{
    if (const std::vector<Weak<Camera>>* enabled = EnabledComponents<Camera>::In(world))
    {
        // The list's answer is taken only when exactly one camera qualifies, since then order
        // cannot matter.
        Camera* only = nullptr;
        int tagged = 0;
        for (const Weak<Camera>& handle : *enabled)
            if (Camera* camera = handle.Get();
                camera->IsActiveAndEnabled() && camera->GetSceneObject().CompareTag(MAIN_CAMERA_TAG))
            {
                only = camera;
                ++tagged;
            }
        if (tagged == 1)
            return only;
        // Several, or one not yet through OnEnable: the first in the world's order, as below.
    }
    for (Camera* camera : world.FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled() && camera->GetSceneObject().CompareTag(MAIN_CAMERA_TAG))
            return camera;
    return nullptr;
}

glm::mat4 Camera::ViewMatrix() const
{
    const Transform& t = GetTransform();
    // Scale is left out: a scaled parent must not squash the picture.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // The pose takes camera space to world space, so the view is its inverse.
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const
{
    if (orthographic)
    {
        const glm::vec2 half = HalfExtent();
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

glm::vec2 Camera::HalfExtent() const
{
    // In perspective this is the half height at distance 1: 60 degrees gives tan(30) = 0.577, and
    // an aspect of 2 makes the half width 1.155.
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
    return glm::vec2(halfHeight * Aspect(), halfHeight);
}

glm::vec2 Camera::ScreenToNormalized(float x, float y) const
{
    const ScreenSize screen = GetScreenSize();
    // Y flips because pixels count downwards: on an 800 x 600 screen, (200, 150) becomes (-0.5,
    // 0.5).
    return glm::vec2(2.0f * x / static_cast<float>(screen.width) - 1.0f,
                     1.0f - 2.0f * y / static_cast<float>(screen.height));
}

Ray Camera::ScreenPointToRay(float x, float y) const
{
    const Transform& t = GetTransform();
    const glm::quat rotation = t.Rotation();
    const glm::vec2 offset = ScreenToNormalized(x, y) * HalfExtent();
    Ray ray;
    if (orthographic)
    {
        // Orthographic rays are parallel, so the screen point moves only the origin.
        ray.origin = t.Position() + rotation * glm::vec3(offset, nearClipPlane);
        ray.direction = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    }
    else
    {
        const glm::vec3 ahead(offset, 1.0f); // camera space, at distance 1
        // The unnormalized vector has z = 1, so scaling it by the near distance lands exactly on
        // the near plane, off-centre points included.
        ray.origin = t.Position() + rotation * (ahead * nearClipPlane);
        ray.direction = glm::normalize(rotation * ahead);
    }
    return ray;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const
{
    const Transform& t = GetTransform();
    const glm::vec3 local = glm::inverse(t.Rotation()) * (world - t.Position());
    glm::vec2 normalized = glm::vec2(local) / HalfExtent();
    // Perspective shrinks with depth. The tiny divisor stands in for a depth near zero, so a point
    // level with the camera does not divide by zero.
    if (!orthographic)
        normalized /= (std::abs(local.z) > 1e-12f ? local.z : 1e-12f);
    const ScreenSize screen = GetScreenSize();
    return glm::vec3((normalized.x + 1.0f) * 0.5f * static_cast<float>(screen.width),
                     (1.0f - normalized.y) * 0.5f * static_cast<float>(screen.height), local.z);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const
{
    const Transform& t = GetTransform();
    const glm::vec2 offset = ScreenToNormalized(screen.x, screen.y) * HalfExtent();
    // Undoes the perspective divide: an offset of (0.5, 0.2) at depth 4 becomes (2, 0.8, 4).
    const glm::vec3 local =
        orthographic ? glm::vec3(offset, screen.z) : glm::vec3(offset * screen.z, screen.z);
    return t.Position() + t.Rotation() * local;
}

} // namespace engine
