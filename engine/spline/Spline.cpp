// Control points and the resampling of the curve into the world-space length table.
#include "engine/spline/Spline.h"

#include "engine/core/Transform.h"
#include "engine/spline/SplineCurve.h"
#include "engine/spline/SplineFrame.h"

#include <algorithm>

namespace engine
{

namespace
{

// Even spacing is measured on a finer polyline than it produces, so the steps come out equal.
constexpr int UNIFORM_MEASURE = 3;

// Position takes the full matrix, while tangents are treated as offsets and skip the translation.
// The normal is only rotated, so scale neither stretches nor skews it. Other fields, such as size,
// pass through unchanged. The same function serves both directions: callers give the matrix and
// rotation of the way they want to go.
SplinePoint Converted(SplinePoint point, const glm::mat4& matrix, const glm::quat& rotation)
{
    const glm::mat3 linear(matrix);
    point.position = glm::vec3(matrix * glm::vec4(point.position, 1.0f));
    point.normal = rotation * point.normal;
    point.tangent = linear * point.tangent;
    point.tangent2 = linear * point.tangent2;
    return point;
}

// A curve point and where it was taken.
struct RawSample
{
    detail::CurvePoint point;
    int span;
    double t;
};

// Takes `rate` equal steps of t in each span. Two spans at rate 10 give 11 + 10 = 21 samples, as
// later spans skip t 0, which repeats the previous end; a linear curve keeps it and gives 22.
std::vector<RawSample> SampleByParameter(const detail::SplineCurve& curve, Spline::Type type, int rate)
{
    const int spans = curve.SpanCount();
    std::vector<RawSample> raw;
    raw.reserve(static_cast<std::size_t>(spans) * static_cast<std::size_t>(rate + 1) + 1);
    for (int span = 0; span < spans; ++span)
        // A linear curve keeps both directions at a corner: two samples there, no length between.
        for (int step = (span == 0 || type == Spline::Type::Linear) ? 0 : 1; step <= rate; ++step)
        {
            const double t = static_cast<double>(step) / rate;
            raw.push_back(RawSample{curve.At(span, t), span, t});
        }
    return raw;
}

// Where measuring sample `index` lies, at `rate` per span (span 0 starts at t 0, others at 1 / rate).
void MeasuredAt(std::size_t index, int rate, int& span, double& t)
{
    if (index == 0)
    {
        span = 0;
        t = 0.0;
        return;
    }
    // At rate 30, index 30 is span 0 at t 1 and index 31 is span 1 at t 1/30. A border therefore
    // belongs to the earlier span.
    span = static_cast<int>((index - 1) / static_cast<std::size_t>(rate));
    t = static_cast<double>((index - 1) % static_cast<std::size_t>(rate) + 1) / rate;
}

// `count` samples spaced evenly by distance, measured along a finer polyline of positions only.
std::vector<RawSample> SampleByDistance(const detail::SplineCurve& curve, Spline::Type type, int rate,
                                        std::size_t count)
{
    const int fine = rate * UNIFORM_MEASURE;
    const int spans = curve.SpanCount();
    std::vector<double> along;
    along.reserve(static_cast<std::size_t>(spans) * static_cast<std::size_t>(fine) + 1);
    glm::vec3 previous = curve.PositionAt(0, 0.0);
    along.push_back(0.0);
    for (int span = 0; span < spans; ++span)
        for (int step = 1; step <= fine; ++step)
        {
            const glm::vec3 p = curve.PositionAt(span, static_cast<double>(step) / fine);
            along.push_back(along.back() + glm::length(p - previous));
            previous = p;
        }
    // A curve without length has no distances to divide, so it falls back to steps of t.
    const double total = along.back();
    if (total <= 0.0 || count < 2)
        return SampleByParameter(curve, type, rate);

    std::vector<RawSample> even;
    even.reserve(count);
    // Targets only grow, so the search goes on from the last segment and the whole pass stays
    // linear in time.
    std::size_t segment = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        // The last target is the total itself, so rounding cannot leave the final sample short of
        // the end.
        const double target = i + 1 == count ? total : total * static_cast<double>(i) / (count - 1);
        // The bound keeps segment + 1 a valid index for the reads below.
        while (segment + 2 < along.size() && along[segment + 1] < target)
            ++segment;
        const double length = along[segment + 1] - along[segment];
        const double k = length > 0.0 ? std::clamp((target - along[segment]) / length, 0.0, 1.0) : 1.0;
        int spanA = 0, spanB = 0;
        double tA = 0.0, tB = 0.0;
        MeasuredAt(segment, fine, spanA, tA);
        MeasuredAt(segment + 1, fine, spanB, tB);
        // Inside one span, between the two; across a span border, from the start of the later span.
        const double startT = spanA == spanB ? tA : 0.0;
        // With 30 fine steps per span, segment 30 runs from span 0 at t 1 to span 1 at t 1/30; k =
        // 0.5 then samples span 1 at t 1/60.
        const double t = startT + (tB - startT) * k;
        // The curve is evaluated again at t, so the sample lies on the curve and not on the
        // measuring polyline.
        even.push_back(RawSample{curve.At(spanB, t), spanB, t});
    }
    return even;
}

// Unit forwards from the derivatives; where the curve stalls, the nearest sample that moves lends
// its forward (ahead first); a curve that never moves faces `fallback`.
std::vector<glm::vec3> Forwards(const std::vector<RawSample>& raw, float tolerance, const glm::vec3& fallback)
{
    const std::size_t n = raw.size();
    // One past the last index stands for "no such sample".
    const std::size_t none = n;
    // A zero vector marks a sample whose direction is still unknown.
    std::vector<glm::vec3> forward(n, glm::vec3(0.0f));
    std::vector<std::size_t> ahead(n, none);
    for (std::size_t i = 0; i < n; ++i)
    {
        const float length = glm::length(raw[i].point.derivative);
        if (length > tolerance)
            forward[i] = raw[i].point.derivative / length;
    }
    // Walks backwards so that each entry holds the nearest moving sample at or after it.
    for (std::size_t i = n; i-- > 0;)
        ahead[i] = forward[i] != glm::vec3(0.0f) ? i : (i + 1 < n ? ahead[i + 1] : none);
    std::size_t behind = none;
    for (std::size_t i = 0; i < n; ++i)
    {
        if (forward[i] != glm::vec3(0.0f))
        {
            // Only samples that move by themselves are recorded, so a borrowed forward is not lent
            // on as if it were measured.
            behind = i;
            continue;
        }
        const std::size_t next = ahead[i];
        // A tie goes to the sample ahead. With moving samples at 2 and 6, sample 3 borrows from 2,
        // while sample 4 is two away from both and borrows from 6.
        if (next != none && (behind == none || next - i <= i - behind))
            forward[i] = forward[next];
        else if (behind != none)
            forward[i] = forward[behind];
        else
            forward[i] = fallback;
    }
    return forward;
}

} // namespace

// An index out of range gives a default point instead of failing.
SplinePoint Spline::GetPoint(int index, SplineSpace space) const
{
    if (index < 0 || index >= PointCount())
        return SplinePoint{};
    const SplinePoint& local = m_Points[static_cast<std::size_t>(index)];
    if (space == SplineSpace::Local)
        return local;
    const Transform& transform = GetTransform();
    return Converted(local, transform.LocalToWorldMatrix(), transform.Rotation());
}

std::vector<SplinePoint> Spline::GetPoints(SplineSpace space) const
{
    if (space == SplineSpace::Local)
        return m_Points;
    const Transform& transform = GetTransform();
    const glm::mat4 matrix = transform.LocalToWorldMatrix();
    const glm::quat rotation = transform.Rotation();
    std::vector<SplinePoint> world;
    world.reserve(m_Points.size());
    for (const SplinePoint& point : m_Points)
        world.push_back(Converted(point, matrix, rotation));
    return world;
}

// Points are stored in local space, so world input goes through the inverse transform. Like the
// other setters here, this leaves the sample tables alone; they show the change after the next
// Rebuild.
void Spline::SetPoints(const std::vector<SplinePoint>& points, SplineSpace space)
{
    if (space == SplineSpace::Local)
    {
        m_Points = points;
        return;
    }
    const Transform& transform = GetTransform();
    const glm::mat4 matrix = transform.WorldToLocalMatrix();
    const glm::quat rotation = glm::inverse(transform.Rotation());
    m_Points.clear();
    m_Points.reserve(points.size());
    for (const SplinePoint& point : points)
        m_Points.push_back(Converted(point, matrix, rotation));
}

// An index past the end grows the list and fills the gap with copies of the same point: with 2
// points, setting index 4 makes points 2, 3 and 4 equal. A negative index is ignored.
void Spline::SetPoint(int index, const SplinePoint& point, SplineSpace space)
{
    if (index < 0)
        return;
    SplinePoint local = point;
    if (space == SplineSpace::World)
    {
        const Transform& transform = GetTransform();
        local = Converted(point, transform.WorldToLocalMatrix(), glm::inverse(transform.Rotation()));
    }
    if (index >= PointCount())
        m_Points.resize(static_cast<std::size_t>(index) + 1, local);
    else
        m_Points[static_cast<std::size_t>(index)] = local;
}

void Spline::SetPointPosition(int index, const glm::vec3& position, SplineSpace space)
{
    if (index < 0)
        return;
    SplinePoint point = index < PointCount() ? m_Points[static_cast<std::size_t>(index)] : SplinePoint{};
    // Only the position is converted, since the point's other fields are already local; passing
    // Local on keeps SetPoint from converting them again.
    point.position = space == SplineSpace::World ? GetTransform().InverseTransformPoint(position) : position;
    SetPoint(index, point, SplineSpace::Local);
}

// Recomputes the tables from the control points: samples, distances and parameters run in
// parallel, one entry per sample, and point percents have one entry per control point. The work is
// done in world space, so lengths include the object's scale and the tables hold for the transform
// at the time of the call. Without points the tables stay empty.
void Spline::Rebuild()
{
    m_Samples.clear();
    m_Distances.clear();
    m_PointPercents.clear();
    m_Params.clear();
    const std::vector<SplinePoint> world = GetPoints(SplineSpace::World);
    if (world.empty())
        return;
    if (world.size() == 1)
    {
        // One point has no direction, so the sample starts from the object's own and takes
        // position, size and normal from the point.
        SplineSample only = ObjectSample(0.0);
        only.position = world.front().position;
        only.size = world.front().size;
        only.up = detail::UpAgainst(only.forward, world.front().normal);
        m_Samples.push_back(only);
        m_Distances.push_back(0.0f);
        m_Params.push_back(0.0);
        m_PointPercents.push_back(0.0);
        return;
    }

    const detail::SplineCurve curve(type, world);
    // At least one step per span, as the rate is a divisor in the sampling.
    const int rate = std::max(1, sampleRate);
    const std::vector<RawSample> raw =
        uniformSampling
            ? SampleByDistance(curve, type, rate, static_cast<std::size_t>(curve.SpanCount()) * rate + 1)
            : SampleByParameter(curve, type, rate);

    // A derivative this small, against the size of the whole curve, counts as standing still.
    glm::vec3 low = world.front().position;
    glm::vec3 high = low;
    for (const SplinePoint& point : world)
    {
        low = glm::min(low, point.position);
        high = glm::max(high, point.position);
    }
    const float magnitude = glm::length(glm::max(glm::abs(low), glm::abs(high)));
    // The first term scales with the curve's extent, the second with its distance from the origin.
    // A curve from (0,0,0) to (100,0,0) gets about 1e-4.
    const float tolerance = 1e-6f * glm::length(high - low) + 1e-9f * magnitude; // and above rounding
    const glm::vec3 chord = world.back().position - world.front().position;
    // A curve that ends where it starts has no chord, so the object's forward stands in.
    const glm::vec3 fallback = glm::length(chord) > 0.0f ? glm::normalize(chord) : GetTransform().Forward();
    const std::vector<glm::vec3> forwards = Forwards(raw, tolerance, fallback);

    m_Samples.reserve(raw.size());
    m_Distances.reserve(raw.size());
    m_Params.reserve(raw.size());
    // Summed in double so that many short steps do not pile up float error; the table stores
    // floats.
    double distance = 0.0;
    for (std::size_t i = 0; i < raw.size(); ++i)
    {
        SplineSample sample;
        sample.position = raw[i].point.position;
        sample.forward = forwards[i];
        sample.up = detail::UpAgainst(sample.forward, raw[i].point.normal);
        sample.size = raw[i].point.size;
        if (i > 0)
            distance += glm::length(sample.position - m_Samples.back().position);
        m_Samples.push_back(sample);
        m_Distances.push_back(static_cast<float>(distance));
        // Span and t in one number: span 2 at t 0.25 is stored as 2.25. Samples come in curve
        // order, so the table never decreases, which the binary search below needs.
        m_Params.push_back(raw[i].span + raw[i].t);
    }
    // Every type starts and ends on its end points; do not leave that to rounding.
    m_Samples.front().position = world.front().position;
    m_Samples.back().position = world.back().position;

    const double total = m_Distances.back();
    for (std::size_t i = 0; i < m_Samples.size(); ++i)
        m_Samples[i].percent = total > 0.0 ? m_Distances[i] / total : 0.0;
    // Set by hand because a curve of zero length would otherwise leave the last percent at 0.
    m_Samples.back().percent = 1.0;

    m_PointPercents.reserve(world.size());
    for (int i = 0; i < static_cast<int>(world.size()); ++i)
    {
        const double u = curve.PointParameter(i);
        // Finds the first sample at or past the point's parameter; the point then lies between
        // that sample and the one before it.
        const auto after = std::lower_bound(m_Params.begin(), m_Params.end(), u);
        // Stays at the total when the parameter lies beyond the last sample.
        double at = total;
        if (after == m_Params.begin())
            at = 0.0;
        else if (after != m_Params.end())
        {
            const std::size_t b = static_cast<std::size_t>(after - m_Params.begin());
            const double span = m_Params[b] - m_Params[b - 1];
            // With parameters 1.0 and 1.1 at distances 10 and 12, a point at 1.05 gets k = 0.5 and
            // distance 11; a total of 40 makes that 0.275.
            const double k = span > 0.0 ? (u - m_Params[b - 1]) / span : 1.0;
            at = m_Distances[b - 1] + (m_Distances[b] - m_Distances[b - 1]) * k;
        }
        m_PointPercents.push_back(total > 0.0 ? std::clamp(at / total, 0.0, 1.0) : 0.0);
    }
    // The end points get exactly 0 and 1, whatever rounding or a zero length gave above.
    m_PointPercents.front() = 0.0;
    m_PointPercents.back() = 1.0;
}

} // namespace engine
