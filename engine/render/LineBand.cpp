/*
 * Builds a camera-facing ribbon in three passes: drop repeated points, place a left and a right
 * vertex at each remaining point, then join neighbouring pairs with triangles.
 */
#include "engine/render/LineBand.h"

#include <cmath>

namespace engine
{
namespace
{
glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& fallback)
{
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}
} // namespace

std::vector<glm::vec3> BuildLineBand(const std::vector<glm::vec3>& points, float width, const glm::vec3& eye)
{
    std::vector<glm::vec3> line;
    // Compared with the last point kept, so no segment is short enough to break the normalizing
    // below.
    for (const glm::vec3& p : points)
        if (line.empty() || glm::length(p - line.back()) > 1e-6f)
            line.push_back(p);
    std::vector<glm::vec3> band;
    if (line.size() < 2)
        return band;

    const float half = width * 0.5f;
    std::vector<glm::vec3> left, right;
    glm::vec3 lastSide(1.0f, 0.0f, 0.0f);
    for (std::size_t i = 0; i < line.size(); ++i)
    {
        const glm::vec3 in = i > 0 ? glm::normalize(line[i] - line[i - 1]) : glm::vec3(0.0f);
        const glm::vec3 out = i + 1 < line.size() ? glm::normalize(line[i + 1] - line[i]) : glm::vec3(0.0f);
        // At either end one direction is zero, leaving the other alone. A line that doubles
        // straight back sums to zero and keeps the incoming direction.
        const glm::vec3 along = SafeNormalize(in + out, in);
        const glm::vec3 toEye = SafeNormalize(eye - line[i], glm::vec3(0.0f, 0.0f, -1.0f));
        // Seen end-on the band has no width to show; keep the previous side so it does not flip.
        lastSide = SafeNormalize(glm::cross(along, toEye), lastSide);
        left.push_back(line[i] + lastSide * half);
        right.push_back(line[i] - lastSide * half);
    }
    // Two triangles per segment share the edge from right[i] to left[i + 1]; three points give 12
    // vertices.
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        band.insert(band.end(), {left[i], right[i], left[i + 1], left[i + 1], right[i], right[i + 1]});
    return band;
}

} // namespace engine
