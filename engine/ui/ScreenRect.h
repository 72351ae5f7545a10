#pragma once
// An axis-aligned rectangle in screen pixels: (x, y) is the top-left corner, y grows downward.
#include <glm/glm.hpp>

namespace engine
{

struct ScreenRect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 Min() const { return glm::vec2(x, y); }
    glm::vec2 Max() const { return glm::vec2(x + width, y + height); }
    glm::vec2 Size() const { return glm::vec2(width, height); }
    glm::vec2 Center() const { return glm::vec2(x + width * 0.5f, y + height * 0.5f); }
    // Edges included, so a tap on a button's border counts.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

} // namespace engine
