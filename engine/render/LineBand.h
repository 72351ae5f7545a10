#pragma once
// Turns a polyline into a flat band of triangles that faces the eye: wide lines for renderers
// that can only draw thin ones. Two vertices per point, on either side of it at width / 2,
// across both the line and the view direction; joints use the average of the two segments.
#include <glm/glm.hpp>

#include <vector>

namespace engine
{

// A triangle list (6 vertices per segment). Fewer than two distinct points give nothing.
std::vector<glm::vec3> BuildLineBand(const std::vector<glm::vec3>& points, float width, const glm::vec3& eye);

} // namespace engine
