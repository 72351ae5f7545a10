// Queries on the sampled spline: binary searches on the length table, no allocation.
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{

SplineSample Spline::ObjectSample(double percent) const
{
    const Transform& transform = GetTransform();
    SplineSample sample;
    sample.position = transform.Position();
    sample.forward = transform.Forward();
    // The up is squared against the forward here too, as for blended samples.
    sample.up = detail::UpAgainst(sample.forward, transform.Up());
    sample.percent = percent;
    return sample;
}

std::size_t Spline::SegmentAt(double distance, double& k) const
{
    // Finds the last sample at or before the distance, which steps over zero-length segments. With
    // distances 0, 2, 2, 5, a distance of 2 gives segment 2 with k = 0, and 3.5 gives segment 2
    // with k = 0.5. Needs at least two samples, or the size - 2 below wraps around.
    const auto after = std::upper_bound(m_Distances.begin(), m_Distances.end(), distance);
    std::size_t segment =
        after == m_Distances.begin() ? 0 : static_cast<std::size_t>(after - m_Distances.begin()) - 1;
    segment = std::min(segment, m_Distances.size() - 2);
    const double start = m_Distances[segment];
    const double span = m_Distances[segment + 1] - start;
    // A zero-length segment is left only when it is the last one; k = 1 then picks the final
    // sample instead of dividing by zero.
    k = span > 0.0 ? std::clamp((distance - start) / span, 0.0, 1.0) : (distance >= start ? 1.0 : 0.0);
    return segment;
}

SplineSample Spline::Interpolate(std::size_t segment, double k, double percent) const
{
    const SplineSample& a = m_Samples[segment];
    const SplineSample& b = m_Samples[segment + 1];
    // At either end the stored sample is returned unblended, with only its percent replaced. In
    // between, whatever is not assigned below stays as in b.
    SplineSample sample = k <= 0.0 ? a : b;
    sample.percent = percent;
    if (k <= 0.0 || k >= 1.0)
        return sample;
    const float f = static_cast<float>(k);
    sample.position = a.position + (b.position - a.position) * f;
    sample.size = a.size + (b.size - a.size) * f;
    glm::vec3 forward = a.forward + (b.forward - a.forward) * f;
    if (glm::length(forward) > 1e-6f)
        forward = glm::normalize(forward);
    else // opposite forwards at a turn-back: the segment itself says where it goes
        forward =
            glm::length(b.position - a.position) > 0.0f ? glm::normalize(b.position - a.position) : a.forward;
    sample.forward = forward;
    // A blend of two ups is in general neither unit length nor perpendicular to the new forward,
    // so it is squared up again.
    sample.up = detail::UpAgainst(forward, a.up + (b.up - a.up) * f);
    return sample;
}

SplineSample Spline::Evaluate(double percent) const
{
    percent = std::clamp(percent, 0.0, 1.0);
    if (m_Samples.empty())
        return ObjectSample(percent);
    const double total = m_Distances.back();
    // Without any length there is nothing to divide by, so every fraction gives the first sample.
    if (m_Samples.size() == 1 || total <= 0.0)
        return Interpolate(0, 0.0, percent);
    double k = 0.0;
    const std::size_t segment = SegmentAt(percent * total, k);
    return Interpolate(segment, k, percent);
}

glm::vec3 Spline::EvaluatePosition(double percent) const
{
    return Evaluate(percent).position;
}

double Spline::GetPointPercent(int index) const
{
    if (m_PointPercents.empty())
        return 0.0;
    const int last = static_cast<int>(m_PointPercents.size()) - 1;
    return m_PointPercents[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

SplineSample Spline::Project(const glm::vec3& point, double from, double to) const
{
    // The two fractions may come in either order.
    double low = std::clamp(std::min(from, to), 0.0, 1.0);
    double high = std::clamp(std::max(from, to), 0.0, 1.0);
    if (m_Samples.size() < 2 || m_Distances.back() <= 0.0)
        return Evaluate(low);
    const double total = m_Distances.back();
    double lowK = 0.0;
    double highK = 0.0;
    const std::size_t first = SegmentAt(low * total, lowK);
    const std::size_t last = SegmentAt(high * total, highK);

    std::size_t bestSegment = first;
    double bestK = lowK;
    float bestDistance = std::numeric_limits<float>::max();
    // Only the part of the polyline inside the window counts: the first segment starts at lowK and
    // the last stops at highK. When both are the same segment, both limits apply to it.
    for (std::size_t segment = first; segment <= last; ++segment)
    {
        const glm::vec3& a = m_Samples[segment].position;
        const glm::vec3 ab = m_Samples[segment + 1].position - a;
        const double minK = segment == first ? lowK : 0.0;
        const double maxK = segment == last ? highK : 1.0;
        const float lengthSquared = glm::dot(ab, ab);
        // Drops a perpendicular onto the segment. From x = 0 to x = 4, a point at x = 1, y = 3
        // gives 4 / 16, so k = 0.25. A zero-length segment has no direction and uses minK.
        const double k =
            lengthSquared > 0.0f
                ? std::clamp(static_cast<double>(glm::dot(point - a, ab) / lengthSquared), minK, maxK)
                : minK;
        const glm::vec3 offset = a + ab * static_cast<float>(k) - point;
        const float distance = glm::dot(offset, offset);
        // Compares squared distances; on a tie the earlier segment wins.
        if (distance < bestDistance)
        {
            bestDistance = distance;
            bestSegment = segment;
            bestK = k;
        }
    }
    const double start = m_Distances[bestSegment];
    const double along = start + (m_Distances[bestSegment + 1] - start) * bestK;
    // The clamp keeps rounding in the division from pushing the fraction outside the window asked
    // for.
    return Interpolate(bestSegment, bestK, std::clamp(along / total, low, high));
}

double Spline::Travel(double start, float distance, SplineDirection direction) const
{
    start = std::clamp(start, 0.0, 1.0);
    const double total = m_Distances.empty() ? 0.0 : m_Distances.back();
    // With no length to travel the fraction stays put, so a follower on such a spline does not
    // reach an end by moving.
    if (total <= 0.0)
        return start;
    const double step = direction == SplineDirection::Forward ? distance : -static_cast<double>(distance);
    // On a length of 20, going 10 forward from 0.25 reaches 15, so 0.75; going 10 backward stops
    // at 0.
    const double reached = std::clamp(start * total + step, 0.0, total);
    return reached >= total ? 1.0 : reached / total;
}

float Spline::CalculateLength(double from, double to) const
{
    const double total = m_Distances.empty() ? 0.0 : m_Distances.back();
    // Fractions are already fractions of the length, so no table search is needed. The order does
    // not matter: 0.75 to 0.25 on a length of 20 is 10.
    return static_cast<float>(std::abs(std::clamp(to, 0.0, 1.0) - std::clamp(from, 0.0, 1.0)) * total);
}

} // namespace engine
