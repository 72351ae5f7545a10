#pragma once
// A curve through (or guided by) control points, sampled into a polyline and measured by length.
// Fractions ("percent") are fractions of the length, 0 at the first sample and 1 at the last,
// whether the samples are spaced evenly by parameter or (uniform) by distance.
//
// Curve types:
//   BSpline     clamped uniform cubic B-spline: starts at the first point and ends at the last,
//               smooth, pulled toward the points in between. Two points give a straight line.
//   CatmullRom  passes through every point.
//   Linear      straight segments between the points.
// Points are stored in the spline object's local space; the World variants convert through the
// object's transform (normals turn with its rotation; tangents are offsets from the position and
// convert as vectors). Changes take effect at the next Rebuild (set functions do not rebuild).
//
// Repeated consecutive points are legal (joined pieces share an end and a start): where the curve
// stalls on them, its forward is taken from the nearest sample that moves.
#include "engine/core/Component.h"
#include "engine/spline/SplinePoint.h"
#include "engine/spline/SplineSample.h"

#include <vector>

namespace engine
{

enum class SplineSpace
{
    World,
    Local,
};

enum class SplineDirection
{
    Forward,
    Backward,
};

class Spline : public Component
{
public:
    enum class Type
    {
        BSpline,
        CatmullRom,
        Linear,
    };

    Type type = Type::BSpline;
    int sampleRate = 10;          // samples per span between consecutive control points, at least 1
    bool uniformSampling = false; // samples evenly spaced along the length

    // ---- control points ----
    int PointCount() const { return static_cast<int>(m_Points.size()); }
    SplinePoint GetPoint(int index, SplineSpace space = SplineSpace::World) const;
    std::vector<SplinePoint> GetPoints(SplineSpace space = SplineSpace::World) const;
    void SetPoints(const std::vector<SplinePoint>& points, SplineSpace space = SplineSpace::World);
    // Grows the list when `index` is past its end; the points in between are copies of `point`.
    void SetPoint(int index, const SplinePoint& point, SplineSpace space = SplineSpace::World);
    void SetPointPosition(int index, const glm::vec3& position, SplineSpace space = SplineSpace::World);

    // Resamples from the points and the object's current pose.
    void Rebuild();

    // ---- evaluation, after Rebuild; an empty spline evaluates to its object's position ----
    SplineSample Evaluate(double percent) const; // percent is clamped to 0..1
    glm::vec3 EvaluatePosition(double percent) const;
    // The curve point that belongs to control point `index` (the first and last are the ends,
    // exactly 0 and 1). Curves through their points: the point itself. B-spline: the curve point at
    // the point's Greville abscissa (the mean of the knots its basis function spans).
    double GetPointPercent(int index) const;
    SplineSample EvaluateAtPoint(int index) const { return Evaluate(GetPointPercent(index)); }
    // The nearest point of the sampled polyline to `point` between the two fractions.
    SplineSample Project(const glm::vec3& point, double from = 0.0, double to = 1.0) const;
    // The fraction reached by going `distance` from `start`; stops at the ends.
    double Travel(double start, float distance, SplineDirection direction = SplineDirection::Forward) const;
    float CalculateLength(double from = 0.0, double to = 1.0) const;
    // The sampled polyline in world space (for drawing and tube meshes).
    const std::vector<SplineSample>& Samples() const { return m_Samples; }

private:
    // The sample `k` (0..1) of the way along segment `segment` (samples segment, segment + 1).
    SplineSample Interpolate(std::size_t segment, double k, double percent) const;
    SplineSample ObjectSample(double percent) const; // stands in for an empty spline
    // The segment holding `distance`, and how far into it.
    std::size_t SegmentAt(double distance, double& k) const;

    std::vector<SplinePoint> m_Points; // local space
    std::vector<SplineSample> m_Samples;
    std::vector<float> m_Distances; // along the samples, from the first
    std::vector<double> m_PointPercents;
    std::vector<double> m_Params; // curve parameter of each sample (span + t)
};

} // namespace engine
