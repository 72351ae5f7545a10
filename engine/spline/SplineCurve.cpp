/*
 * Turns control points into a position, derivative, normal and size at a given span and fraction
 * of it. The constructor does the costly B-spline work once, turning the basis functions at the
 * knots into cubic pieces; evaluation then only picks a piece and works out polynomials.
 * Catmull-Rom and linear curves prepare nothing and read the points at each call. The points are
 * held by reference, but the pieces are fixed at construction, so points changed later would not
 * reach a B-spline.
 */
#include "engine/spline/SplineCurve.h"

#include <algorithm>
#include <cmath>

namespace engine::detail
{

namespace
{
constexpr int MAX_DEGREE = 3;

// Cubic coefficients from the values and slopes at both ends (exact for any cubic or lower).
template <class T>
void FromEnds(const T& v0, const T& m0, const T& v1, const T& m1, T* out)
{
    // A piece is one knot long, so a slope by the knot parameter is also the slope by v and needs
    // no scaling. Values 0 and 1 with flat ends give the coefficients 0, 0, 3, -2, and so 0.5 at v
    // = 0.5.
    out[0] = v0;
    out[1] = m0;
    out[2] = 3.0 * (v1 - v0) - 2.0 * m0 - m1;
    out[3] = 2.0 * (v0 - v1) + m0 + m1;
}

template <class T>
T ValueAt(const T* c, double v)
{
    return ((c[3] * v + c[2]) * v + c[1]) * v + c[0];
}

template <class T>
T SlopeAt(const T* c, double v)
{
    return (3.0 * c[3] * v + 2.0 * c[2]) * v + c[1];
}
} // namespace

SplineCurve::SplineCurve(Spline::Type type, const std::vector<SplinePoint>& points)
    : m_Type(type), m_Points(points)
{
    const int n = static_cast<int>(m_Points.size());
    m_Degree = std::clamp(n - 1, 1, MAX_DEGREE);
    // Five points have degree 3 and two pieces over four point spans, so 0.5 knots per span. A
    // single point has no span to divide by.
    m_KnotsPerSpan = n > 1 ? static_cast<double>(n - m_Degree) / static_cast<double>(n - 1) : 1.0;
    if (m_Type != Spline::Type::BSpline || n < 2)
        return;
    // Inner knots are simple, so value and slope agree on both sides of one: each knot's jet
    // serves the pieces before and after it.
    const int pieces = n - m_Degree;
    m_Pieces.resize(static_cast<std::size_t>(pieces));
    Jet a = BasisJet(m_Degree, 0.0);
    for (int piece = 0; piece < pieces; ++piece)
    {
        // Knot span m_Degree + piece covers s from piece to piece + 1; the spans before it are
        // empty because of the repeated zeros.
        const Jet b = BasisJet(m_Degree + piece, piece + 1.0);
        Piece& out = m_Pieces[static_cast<std::size_t>(piece)];
        FromEnds(a.position, a.positionSlope, b.position, b.positionSlope, out.position);
        FromEnds(a.normal, a.normalSlope, b.normal, b.normalSlope, out.normal);
        FromEnds(a.size, a.sizeSlope, b.size, b.sizeSlope, out.size);
        a = b;
    }
}

CurvePoint SplineCurve::At(int span, double t) const
{
    span = std::clamp(span, 0, SpanCount() - 1);
    t = std::clamp(t, 0.0, 1.0);
    switch (m_Type)
    {
    case Spline::Type::BSpline:
        return BSplineAt(span + t);
    case Spline::Type::CatmullRom:
        return CatmullRomAt(span, t);
    case Spline::Type::Linear:
        break;
    }
    return LinearAt(span, t);
}

glm::vec3 SplineCurve::PositionAt(int span, double t) const
{
    if (m_Type != Spline::Type::BSpline)
        return At(span, t).position;
    // Must stay the same mapping as in BSplineAt, or measured and sampled positions would drift
    // apart.
    const double s = (std::clamp(span, 0, SpanCount() - 1) + std::clamp(t, 0.0, 1.0)) * m_KnotsPerSpan;
    // At the very end s equals the number of pieces, so the clamp keeps the last piece and
    // evaluates it at v = 1. With five points, span 3 and t = 1 give s = 2 and piece 1.
    const int piece = std::clamp(static_cast<int>(std::floor(s)), 0, static_cast<int>(m_Pieces.size()) - 1);
    return glm::vec3(ValueAt(m_Pieces[static_cast<std::size_t>(piece)].position, s - piece));
}

double SplineCurve::PointParameter(int index) const
{
    const int last = SpanCount();
    if (index <= 0)
        return 0.0;
    if (index >= last)
        return static_cast<double>(last);
    if (m_Type != Spline::Type::BSpline)
        return static_cast<double>(index);
    // With five points, point 1 averages the knots 0, 0 and 1 to 1/3; divided by 0.5 knots per
    // span that is parameter 0.667, not 1.
    double sum = 0.0;
    for (int j = 1; j <= m_Degree; ++j)
        sum += Knot(index + j);
    return sum / m_Degree / m_KnotsPerSpan;
}

double SplineCurve::Knot(int index) const
{
    const int n = static_cast<int>(m_Points.size());
    return static_cast<double>(std::clamp(index - m_Degree, 0, n - m_Degree));
}

SplineCurve::Jet SplineCurve::BasisJet(int k, double s) const
{
    const int p = m_Degree;
    // Basis functions of degree p (and p - 1, for the slopes) that are non-zero on knot span k.
    double basis[MAX_DEGREE + 1] = {1.0};
    double lower[MAX_DEGREE + 1] = {1.0};
    double left[MAX_DEGREE + 1] = {0.0};
    double right[MAX_DEGREE + 1] = {0.0};
    // Raises the degree by one each pass, in place. Every denominator below is a knot range that
    // contains span k, so it is at least 1 as long as k lies between m_Degree and the last point
    // index.
    for (int j = 1; j <= p; ++j)
    {
        // Here basis still holds the p functions of degree p - 1; the last pass overwrites them.
        if (j == p)
            std::copy(basis, basis + p, lower);
        left[j] = s - Knot(k + 1 - j);
        right[j] = Knot(k + j) - s;
        double saved = 0.0;
        for (int r = 0; r < j; ++r)
        {
            const double temp = basis[r] / (right[r + 1] + left[j - r]);
            basis[r] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        basis[j] = saved;
    }

    Jet jet{glm::dvec3(0.0), glm::dvec3(0.0), glm::dvec3(0.0), glm::dvec3(0.0), 0.0, 0.0};
    for (int j = 0; j <= p; ++j)
    {
        const int i = k - p + j;
        const SplinePoint& point = m_Points[static_cast<std::size_t>(i)];
        // The outermost functions have a lower-degree neighbour on one side only. Skipping the
        // other term also avoids dividing by a knot range that is zero at the clamped ends.
        const double rising = j > 0 ? lower[j - 1] / (Knot(i + p) - Knot(i)) : 0.0;
        const double falling = j < p ? lower[j] / (Knot(i + p + 1) - Knot(i + 1)) : 0.0;
        const double slope = p * (rising - falling);
        const glm::dvec3 position(point.position);
        const glm::dvec3 normal(point.normal);
        jet.position += basis[j] * position;
        jet.positionSlope += slope * position;
        jet.normal += basis[j] * normal;
        jet.normalSlope += slope * normal;
        jet.size += basis[j] * point.size;
        jet.sizeSlope += slope * point.size;
    }
    return jet;
}

CurvePoint SplineCurve::BSplineAt(double u) const
{
    const double s = u * m_KnotsPerSpan;
    const int last = static_cast<int>(m_Pieces.size()) - 1;
    const int piece = std::clamp(static_cast<int>(std::floor(s)), 0, last);
    const Piece& c = m_Pieces[static_cast<std::size_t>(piece)];
    const double v = s - piece;
    // The polynomial's slope is per knot; the factor makes it per span parameter, as for the other
    // curve types.
    return CurvePoint{glm::vec3(ValueAt(c.position, v)), glm::vec3(SlopeAt(c.position, v) * m_KnotsPerSpan),
                      glm::vec3(ValueAt(c.normal, v)), static_cast<float>(ValueAt(c.size, v))};
}

CurvePoint SplineCurve::CatmullRomAt(int span, double t) const
{
    const size_t i = static_cast<size_t>(span);
    const SplinePoint& a = m_Points[i];
    const SplinePoint& b = m_Points[i + 1];
    const glm::dvec3 p1(a.position);
    const glm::dvec3 p2(b.position);
    const float ft = static_cast<float>(t);
    CurvePoint out{a.position, glm::vec3(0.0f), glm::mix(a.normal, b.normal, ft),
                   a.size + (b.size - a.size) * ft};
    // Between two equal points the uniform curve would make a small loop; it stays put instead.
    if (glm::length(p2 - p1) <= 1e-6 * (1.0 + glm::length(p1)))
        return out;
    // The end points stand in for the missing neighbours.
    const glm::dvec3 p0 = i > 0 ? glm::dvec3(m_Points[i - 1].position) : p1;
    const glm::dvec3 p3 = i + 2 < m_Points.size() ? glm::dvec3(m_Points[i + 2].position) : p2;
    // The slope at p1 is half of p2 - p0 and at p2 half of p3 - p1, so moving spans join smoothly.
    // On one axis, points 0, 1, 3, 4 give 3, 3, -2 and position 2 at t = 0.5.
    const glm::dvec3 c1 = p2 - p0;
    const glm::dvec3 c2 = 2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3;
    const glm::dvec3 c3 = 3.0 * p1 - p0 - 3.0 * p2 + p3;
    out.position = glm::vec3(p1 + 0.5 * (c1 * t + c2 * (t * t) + c3 * (t * t * t)));
    out.derivative = glm::vec3(0.5 * (c1 + 2.0 * c2 * t + 3.0 * c3 * (t * t)));
    return out;
}

CurvePoint SplineCurve::LinearAt(int span, double t) const
{
    const SplinePoint& a = m_Points[static_cast<size_t>(span)];
    const SplinePoint& b = m_Points[static_cast<size_t>(span) + 1];
    const float ft = static_cast<float>(t);
    return CurvePoint{glm::mix(a.position, b.position, ft), b.position - a.position,
                      glm::mix(a.normal, b.normal, ft), a.size + (b.size - a.size) * ft};
}

} // namespace engine::detail
