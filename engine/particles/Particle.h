#pragma once
// One live particle, in world space, for a renderer to draw as a camera-facing billboard.
#include <glm/glm.hpp>

namespace engine
{

struct Particle
{
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float size = 1.0f;
    glm::vec4 color{1.0f};
    float age = 0.0f; // seconds since emission
    float lifetime = 1.0f;
};

} // namespace engine
