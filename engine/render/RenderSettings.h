#pragma once
// Fog, ambient light and the clear colour of one World. They stay across scene loads; a scene
// builder or a palette sets them. Colours are RGBA, 0..1.
#include <glm/glm.hpp>

namespace engine
{

class World;

struct RenderSettings
{
    bool fog = false;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStartDistance = 0.0f; // linear fog, by distance from the camera
    float fogEndDistance = 300.0f;
    glm::vec4 ambientLight{0.4f, 0.4f, 0.4f, 1.0f};
    glm::vec4 clearColor{0.19f, 0.30f, 0.47f, 1.0f};

    // The settings of `world`, created with the defaults above on first use. They live on a
    // hidden object in the persistent scene, so they go when the world goes.
    static RenderSettings& Of(World& world);
    static RenderSettings& Current(); // of World::Current()

    // 1 where there is no fog (before the start distance), 0 where the fog colour is all there is.
    float FogVisibility(float distance) const;
};

} // namespace engine
