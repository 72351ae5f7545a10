#pragma once
// The curve of a path tween: straight segments or a Catmull-Rom curve through every point,
// measured by length so that a fraction of the path is a fraction of the distance travelled.
#include "engine/tween/TweenOptions.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{

class TweenPath
{
public:
    // `resolution`: samples per curved segment (straight segments are measured exactly).
    TweenPath(std::vector<glm::vec3> points, PathType type, int resolution);

    // The point `fraction` (0 … 1) of the way along the path, by distance.
    glm::vec3 PointAt(float fraction) const;
    float Length() const { return m_Samples.empty() ? 0.0f : m_Samples.back().distance; }
    const std::vector<glm::vec3>& Points() const { return m_Points; }

private:
    struct Sample
    {
        float distance; // from the first point
        int segment;
        float t; // parameter inside the segment, 0 … 1
    };
    glm::vec3 SegmentPoint(int segment, float t) const;

    std::vector<glm::vec3> m_Points;
    PathType m_Type;
    std::vector<Sample> m_Samples;
};

} // namespace engine
