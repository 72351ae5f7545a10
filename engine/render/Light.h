#pragma once
// A directional light: shines along its object's forward (+Z) axis. The renderer uses the first
// active one; without any, it lights from DEFAULT_LIGHT_DIRECTION (from above).
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine
{

// Down, and a little to the right and ahead: the tops of things are brightest.
inline const glm::vec3 DEFAULT_LIGHT_DIRECTION = glm::normalize(glm::vec3(0.3f, -1.0f, 0.5f));

class Light : public Component
{
public:
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
};

} // namespace engine
