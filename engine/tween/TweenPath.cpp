/*
 * Turns a list of points into a curve that can be followed at an even speed. The constructor walks
 * the curve once and records the distance travelled at each sample. PointAt searches that table
 * for a wanted distance and turns it back into a segment and a parameter, which SegmentPoint
 * evaluates.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine
{

TweenPath::TweenPath(std::vector<glm::vec3> points, PathType type, int resolution)
    : m_Points(std::move(points)), m_Type(type)
{
    // With fewer than two points the table stays empty, so Length() is 0 and PointAt returns the
    // single point, or the origin if there is none.
    if (m_Points.size() < 2)
        return;
    const int steps = m_Type == PathType::Linear ? 1 : std::max(1, resolution);
    const int segments = static_cast<int>(m_Points.size()) - 1;
    // One entry per step plus the leading zero: three points at resolution 10 give 2 * 10 + 1 = 21
    // samples on a curve, 3 on straight segments.
    m_Samples.reserve(static_cast<size_t>(segments * steps + 1));
    m_Samples.push_back(Sample{0.0f, 0, 0.0f});
    glm::vec3 previous = m_Points.front();
    float distance = 0.0f;
    for (int segment = 0; segment < segments; ++segment)
        for (int step = 1; step <= steps; ++step)
        {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const glm::vec3 p = SegmentPoint(segment, t);
            distance += glm::length(p - previous);
            previous = p;
            m_Samples.push_back(Sample{distance, segment, t});
        }
}

glm::vec3 TweenPath::SegmentPoint(int segment, float t) const
{
    const glm::vec3& p1 = m_Points[static_cast<size_t>(segment)];
    const glm::vec3& p2 = m_Points[static_cast<size_t>(segment) + 1];
    if (m_Type == PathType::Linear)
        return glm::mix(p1, p2, t);
    // Uniform Catmull-Rom; the end points stand in for the missing neighbours.
    const glm::vec3& p0 = segment > 0 ? m_Points[static_cast<size_t>(segment) - 1] : p1;
    const glm::vec3& p3 =
        static_cast<size_t>(segment) + 2 < m_Points.size() ? m_Points[static_cast<size_t>(segment) + 2] : p2;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

glm::vec3 TweenPath::PointAt(float fraction) const
{
    if (m_Points.empty())
        return glm::vec3(0.0f);
    if (m_Samples.size() < 2 || Length() <= 0.0f)
        return fraction >= 1.0f ? m_Points.back() : m_Points.front();
    if (fraction <= 0.0f)
        return m_Points.front();
    if (fraction >= 1.0f)
        return m_Points.back();
    // Linear segments of length 4 and 6, fraction 0.7: wanted is 7, the samples around it lie at 4
    // and 10, so k = 3 / 6 and the result is halfway along the second segment.
    const float wanted = fraction * Length();
    const auto after = std::lower_bound(m_Samples.begin(), m_Samples.end(), wanted,
                                        [](const Sample& s, float d) { return s.distance < d; });
    if (after == m_Samples.begin())
        return m_Points.front();
    if (after == m_Samples.end())
        return m_Points.back();
    const Sample& b = *after;
    const Sample& a = *(after - 1);
    const float span = b.distance - a.distance;
    const float k = span > 0.0f ? (wanted - a.distance) / span : 0.0f;
    // Samples of one segment share it; across a segment border the earlier one ends at t = 1.
    const float startT = a.segment == b.segment ? a.t : 0.0f;
    return SegmentPoint(b.segment, startT + (b.t - startT) * k);
}

} // namespace engine
