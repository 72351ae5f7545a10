#pragma once
// A camera looks along its object's forward (+Z) axis, +Y up, +X to the right of the picture.
// Screen points are engine pixels of the logical screen (ScreenSize.h): origin top-left, y down.
// Virtual cameras move the main camera by writing its Transform; the camera only reads it.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Ray.h"
#include "engine/render/ScreenSize.h"

#include <glm/glm.hpp>

namespace engine
{

class World;

class Camera : public Component
{
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the picture's height in world units
    // Drawn over the camera's picture before the UI; the material's name picks the effect
    // ("Grayscale"). Null: the picture as it is.
    MaterialRef imageEffect;

    // The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* Main();
    static Camera* Main(const World& world);

    void OnEnable() override;
    void OnDisable() override;

    float Aspect() const { return GetScreenSize().Aspect(); }
    glm::mat4 ViewMatrix() const; // world to camera space (+Z ahead)
    // Camera space to OpenGL clip space (depth -1 at the near plane, +1 at the far plane).
    glm::mat4 ProjectionMatrix() const;

    // From the near plane through the screen point; the direction has unit length.
    Ray ScreenPointToRay(float x, float y) const;
    // x, y in screen pixels; z is the distance in front of the camera along its forward axis
    // (negative behind it, where x and y mean nothing).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The inverse: the world point at distance `screen.z` ahead of the camera under (x, y).
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

private:
    // Screen pixels to the picture's -1..1 range (y up).
    glm::vec2 ScreenToNormalized(float x, float y) const;
    // Half the picture's size at distance 1 ahead (perspective), or in world units (orthographic).
    glm::vec2 HalfExtent() const;
};

} // namespace engine
