#pragma once
#include <glm/glm.hpp>

namespace engine
{

// A control point. Tangents and the point type matter only to curve types that use them; a
// B-spline and a Catmull-Rom curve use positions only, and carry normal and size along.
struct SplinePoint
{
    enum class Type
    {
        SmoothMirrored, // the first point type
        Broken,
        SmoothFree,
    };

    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float size = 1.0f;
    glm::vec4 color{1.0f};
    glm::vec3 tangent{0.0f};
    glm::vec3 tangent2{0.0f};
    Type type = Type::SmoothMirrored;
};

} // namespace engine
