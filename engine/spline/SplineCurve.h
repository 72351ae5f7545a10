#pragma once
// The exact curve of a spline, from world-space control points; the spline samples it into its
// length table. Internal to the spline module.
//
// The parameter runs in spans between consecutive control points: span s, t in 0..1. Curve types
// that pass through their points (Catmull-Rom, linear) reach point i at span i, t 0 (the last at
// the end of the last span). The clamped B-spline spreads its knot range evenly over the same
// spans, so a sample rate means the same density for every type.
#include "engine/spline/Spline.h"
#include "engine/spline/SplinePoint.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine::detail
{

struct CurvePoint
{
    glm::vec3 position{0.0f};
    glm::vec3 derivative{0.0f};         // by the parameter; zero where the curve stalls on repeated points
    glm::vec3 normal{0.0f, 1.0f, 0.0f}; // interpolated from the points, not normalised
    float size = 1.0f;
};

class SplineCurve
{
public:
    // `points` (at least two) must outlive the curve.
    SplineCurve(Spline::Type type, const std::vector<SplinePoint>& points);

    int SpanCount() const { return static_cast<int>(m_Points.size()) - 1; }
    CurvePoint At(int span, double t) const;
    glm::vec3 PositionAt(int span, double t) const; // the position alone, for measuring
    // Where control point `index` belongs on the curve, as span + t. Catmull-Rom and linear: the
    // point itself. B-spline: the curve point at the point's Greville abscissa (the mean of the
    // knots that its basis function spans, where that point pulls hardest).
    double PointParameter(int index) const;

private:
    // A B-spline and its slope (by the knot parameter) at `s`, from the basis functions of knot span `k`.
    struct Jet
    {
        glm::dvec3 position, positionSlope, normal, normalSlope;
        double size, sizeSlope;
    };
    // One knot span of the B-spline as cubic polynomials in v = 0..1 (coefficients of 1, v, v², v³):
    // the basis functions are worked out twice per span, at its ends, not at every sample.
    struct Piece
    {
        glm::dvec3 position[4];
        glm::dvec3 normal[4];
        double size[4];
    };
    Jet BasisJet(int k, double s) const;
    CurvePoint BSplineAt(double u) const;
    CurvePoint CatmullRomAt(int span, double t) const;
    CurvePoint LinearAt(int span, double t) const;
    // Clamped uniform knots: `m_Degree` + 1 zeros, then 1, 2, ..., up to `m_Degree` + 1 copies of the end.
    double Knot(int index) const;

    Spline::Type m_Type;
    const std::vector<SplinePoint>& m_Points;
    int m_Degree = 1;          // B-spline degree: 3, or less when there are too few points
    double m_KnotsPerSpan = 1; // knot range over span range
    std::vector<Piece> m_Pieces;
};

} // namespace engine::detail
