// The sampled curve: ends, points, lengths, sampling, frames, and the object's pose.
#include "SplineFixture.h"

#include "engine/core/Transform.h"
#include "support/ParamName.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <string>

using namespace engine;
using splinetest::ExpectNearPoint;
using splinetest::IsUnit;

namespace
{
using SplineShape = splinetest::SplineFixture;

// Uneven gaps and changing heights, with no two neighbours equal: the ends test needs each point's
// percent to be strictly greater than the one before.
const std::vector<glm::vec3> SEVEN = {glm::vec3(0, 0, 0),  glm::vec3(2, 1, 4),  glm::vec3(5, -1, 6),
                                      glm::vec3(9, 0, 5),  glm::vec3(12, 2, 9), glm::vec3(14, 0, 14),
                                      glm::vec3(20, 1, 15)};

struct EndsCase
{
    Spline::Type type;
    int count; // the first `count` points of SEVEN
    bool uniform;
};

class SplineEnds : public splinetest::SplineFixture, public ::testing::WithParamInterface<EndsCase>
{
};

TEST_P(SplineEnds, StartAndEndExactlyOnTheFirstAndLastPoint)
{
    const EndsCase c = GetParam();
    const std::vector<glm::vec3> points(SEVEN.begin(), SEVEN.begin() + c.count);
    Build(c.type, points, c.uniform);
    // Compared exactly, without a tolerance: the curve has to give back the end points themselves.
    EXPECT_EQ(spline.Evaluate(0.0).position, points.front());
    EXPECT_EQ(spline.Evaluate(1.0).position, points.back());
    EXPECT_EQ(spline.EvaluateAtPoint(0).position, points.front());
    EXPECT_EQ(spline.EvaluateAtPoint(c.count - 1).position, points.back());
    EXPECT_EQ(spline.GetPointPercent(0), 0.0);
    EXPECT_EQ(spline.GetPointPercent(c.count - 1), 1.0);
    for (int i = 1; i < c.count; ++i)
        EXPECT_GT(spline.GetPointPercent(i), spline.GetPointPercent(i - 1)) << "point " << i;
    // Out-of-range fractions clamp to the ends.
    EXPECT_EQ(spline.Evaluate(-0.5).position, points.front());
    EXPECT_EQ(spline.Evaluate(1.5).position, points.back());
}

INSTANTIATE_TEST_SUITE_P(
    TypesAndCounts, SplineEnds,
    ::testing::Values(EndsCase{Spline::Type::BSpline, 2, false}, EndsCase{Spline::Type::BSpline, 3, false},
                      EndsCase{Spline::Type::BSpline, 4, false}, EndsCase{Spline::Type::BSpline, 7, false},
                      EndsCase{Spline::Type::BSpline, 7, true}, EndsCase{Spline::Type::CatmullRom, 3, false},
                      EndsCase{Spline::Type::CatmullRom, 7, true}, EndsCase{Spline::Type::Linear, 4, false},
                      EndsCase{Spline::Type::Linear, 7, true}),
    [](const ::testing::TestParamInfo<EndsCase>& info)
    {
        // Gives names such as BSpline7Uniform. The suffix is needed because BSpline with 7 points
        // occurs both with and without uniform sampling, and gtest refuses equal names.
        const EndsCase& c = info.param;
        const char* type = c.type == Spline::Type::BSpline      ? "BSpline"
                           : c.type == Spline::Type::CatmullRom ? "CatmullRom"
                                                                : "Linear";
        return std::string(type) + std::to_string(c.count) + (c.uniform ? "Uniform" : "");
    });

TEST_F(SplineShape, FourPointBSplineIsPulledTowardItsInnerPoints)
{
    // The factors below are the cubic Bernstein weights: at t = 1/3 they are 8, 12, 6 and 1 over
    // 27, and at 2/3 the same in reverse. Point 1 at (1, 2, 0) thus gives about (1.26, 1.33, 0) on
    // the curve. At t = 1/2 the weights 1, 3, 3 and 1 over 8 give (2, 1.5, 0).
    const glm::vec3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 2, 0), p3(4, 0, 0);
    Build(Spline::Type::BSpline, {p0, p1, p2, p3});
    // Four points make one cubic piece; its inner points belong to the curve at 1/3 and 2/3.
    ExpectNearPoint(spline.EvaluateAtPoint(1).position, (8.0f * p0 + 12.0f * p1 + 6.0f * p2 + p3) / 27.0f);
    ExpectNearPoint(spline.EvaluateAtPoint(2).position, (p0 + 6.0f * p1 + 12.0f * p2 + 8.0f * p3) / 27.0f);
    // The ends leave and arrive along the end legs of the control polygon.
    ExpectNearPoint(spline.EvaluateAtPoint(0).forward, glm::normalize(p1 - p0));
    ExpectNearPoint(spline.EvaluateAtPoint(3).forward, glm::normalize(p3 - p2));
    // Symmetric points: the middle of the length is the middle of the curve.
    ExpectNearPoint(spline.Evaluate(0.5).position, glm::vec3(2, 1.5f, 0), 1e-3f);
}

TEST_F(SplineShape, ThreePointBSplineIsQuadratic)
{
    const glm::vec3 p0(0, 0, 0), p1(2, 2, 0), p2(4, 0, 0);
    // At t = 1/2 the quadratic weights are 1/4, 1/2 and 1/4, so the inner point gives (2, 1, 0),
    // half as high as the point itself. The points are symmetric, which puts it at half of the
    // length too.
    Build(Spline::Type::BSpline, {p0, p1, p2});
    ExpectNearPoint(spline.EvaluateAtPoint(1).position, 0.25f * p0 + 0.5f * p1 + 0.25f * p2);
    ExpectNearPoint(spline.EvaluateAtPoint(0).forward, glm::normalize(p1 - p0));
    ExpectNearPoint(spline.EvaluateAtPoint(2).forward, glm::normalize(p2 - p1));
    EXPECT_NEAR(spline.GetPointPercent(1), 0.5, 1e-6);
}

TEST_F(SplineShape, CurvesThroughTheirPointsReachEachAtItsPercent)
{
    // BSpline is left out because its curve only passes near the inner points.
    for (Spline::Type type : {Spline::Type::CatmullRom, Spline::Type::Linear})
    {
        Build(type, SEVEN);
        for (int i = 0; i < 7; ++i)
            ExpectNearPoint(spline.EvaluateAtPoint(i).position, SEVEN[static_cast<std::size_t>(i)], 1e-3f);
    }
}

TEST_F(SplineShape, TwoPointsMakeAStraightLineTravelledEvenlyByLength)
{
    const glm::vec3 a(1, 2, 3), b(5, -2, 7);
    for (Spline::Type type : {Spline::Type::BSpline, Spline::Type::CatmullRom, Spline::Type::Linear})
        for (bool uniform : {false, true})
        {
            SCOPED_TRACE(static_cast<int>(type));
            // All three types and both samplings must give the same line, since two points leave
            // nothing to bend it. Positions must be linear in the fraction, so 0.25 is a quarter
            // of the way in distance.
            Build(type, {a, b}, uniform);
            EXPECT_NEAR(spline.CalculateLength(), glm::length(b - a), 1e-4f);
            for (double f : {0.1, 0.25, 0.5, 0.8})
                ExpectNearPoint(spline.Evaluate(f).position, glm::mix(a, b, static_cast<float>(f)));
            ExpectNearPoint(spline.Evaluate(0.3).forward, glm::normalize(b - a));
        }
}

TEST_F(SplineShape, LinearSplineTurnsSharplyAtItsCorners)
{
    // Legs of 2 and 6: a fraction of the spline is that fraction of the 8 units.
    Build(Spline::Type::Linear, {glm::vec3(0), glm::vec3(2, 0, 0), glm::vec3(2, 6, 0)});
    EXPECT_FLOAT_EQ(spline.CalculateLength(), 8.0f);
    ExpectNearPoint(spline.Evaluate(0.125).position, glm::vec3(1, 0, 0));
    ExpectNearPoint(spline.Evaluate(0.625).position, glm::vec3(2, 3, 0));
    EXPECT_DOUBLE_EQ(spline.GetPointPercent(1), 0.25);
    // The corner is at 2 / 8 = 0.25, and these two fractions lie 0.08 units before and after it.
    // Each must have the plain direction of its own leg: blending across the corner would tilt it.
    ExpectNearPoint(spline.Evaluate(0.24).forward, glm::vec3(1, 0, 0));
    ExpectNearPoint(spline.Evaluate(0.26).forward, glm::vec3(0, 1, 0));
}

// Ratio of the longest to the shortest step between consecutive samples.
float SpacingRatio(const Spline& spline)
{
    const std::vector<SplineSample>& samples = spline.Samples();
    // Starts above any step in these tests, so the first one replaces it. At least two samples are
    // needed, since without a step the result is 0. Two neighbours in the same place make the
    // shortest step 0 and the ratio infinite.
    float shortest = 1e9f, longest = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i)
    {
        const float step = glm::length(samples[i].position - samples[i - 1].position);
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    return longest / shortest;
}

TEST_F(SplineShape, UniformSamplingSpacesSamplesEvenlyByDistance)
{
    // Spans doubling in length: sampling by parameter crowds the samples at the start.
    const std::vector<glm::vec3> growing = {glm::vec3(0),          glm::vec3(0.5f, 0, 0.2f),
                                            glm::vec3(1.5f, 0, 0), glm::vec3(3.5f, 0, 0.5f),
                                            glm::vec3(7.5f, 0, 0), glm::vec3(15.5f, 0, 1)};
    // Each type is built twice from the same points. The first build shows that the spacing really
    // is uneven without the flag; otherwise the second could pass without the flag doing anything.
    for (Spline::Type type : {Spline::Type::BSpline, Spline::Type::CatmullRom})
    {
        SCOPED_TRACE(static_cast<int>(type));
        Build(type, growing, false);
        EXPECT_GT(SpacingRatio(spline), 3.0f);
        Build(type, growing, true);
        EXPECT_LT(SpacingRatio(spline), 1.02f);
        EXPECT_EQ(spline.Samples().size(), 51u); // same count: 5 spans of 10
        for (std::size_t i = 0; i < spline.Samples().size(); ++i)
            EXPECT_NEAR(spline.Samples()[i].percent, static_cast<double>(i) / 50.0, 2e-3);
    }
}

struct RepeatCase
{
    std::string name;
    Spline::Type type;
};

class SplineRepeats : public splinetest::SplineFixture, public ::testing::WithParamInterface<RepeatCase>
{
};

TEST_P(SplineRepeats, RepeatedPointsKeepFiniteFramesAndTheEndDirection)
{
    // Doubled ends and a tripled middle, as joined level pieces give.
    const glm::vec3 a(0, 0, 0), b(5, 0, 5), c(10, 0, 0);
    // Seven points make six spans, four of them with no length. A direction taken from such a span
    // would be a zero vector, and normalising that gives NaN, so it has to come from elsewhere on
    // the curve.
    Build(GetParam().type, {a, a, b, b, b, c, c});
    for (const SplineSample& s : spline.Samples())
    {
        EXPECT_TRUE(IsUnit(s.forward)) << s.percent;
        EXPECT_TRUE(IsUnit(s.up)) << s.percent;
        EXPECT_NEAR(glm::dot(s.forward, s.up), 0.0f, 1e-4f);
    }
    // Evaluates between the samples too, where a blend of two neighbours could break down even if
    // both are sound.
    for (int i = 0; i <= 100; ++i)
    {
        const SplineSample s = spline.Evaluate(i / 100.0);
        EXPECT_TRUE(IsUnit(s.forward)) << i;
        EXPECT_TRUE(std::isfinite(s.position.x) && std::isfinite(s.position.z)) << i;
    }
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(IsUnit(spline.EvaluateAtPoint(i).forward)) << i;
    EXPECT_EQ(spline.EvaluateAtPoint(6).position, c);
    // A dot product above 0.95 allows about 18 degrees from the leg. The last point repeats the
    // one before it, so its direction has to be found further back, and that of the first further
    // ahead.
    EXPECT_GT(glm::dot(spline.EvaluateAtPoint(6).forward, glm::normalize(c - b)), 0.95f);
    EXPECT_GT(glm::dot(spline.EvaluateAtPoint(0).forward, glm::normalize(b - a)), 0.95f);
}

INSTANTIATE_TEST_SUITE_P(Types, SplineRepeats,
                         ::testing::Values(RepeatCase{"BSpline", Spline::Type::BSpline},
                                           RepeatCase{"CatmullRom", Spline::Type::CatmullRom},
                                           RepeatCase{"Linear", Spline::Type::Linear}),
                         [](const ::testing::TestParamInfo<RepeatCase>& info) { return info.param.name; });

TEST_F(SplineShape, PointsAllInOnePlaceFaceTheObjectsForward)
{
    // A quarter turn about +Y takes +Z to +X. With no direction in the points, this is the forward
    // that the samples must show.
    object->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Build(Spline::Type::BSpline, {glm::vec3(1), glm::vec3(1), glm::vec3(1)});
    const glm::vec3 where = object->GetTransform().TransformPoint(glm::vec3(1));
    for (double f : {0.0, 0.5, 1.0})
    {
        const SplineSample s = spline.Evaluate(f);
        ExpectNearPoint(s.position, where);
        ExpectNearPoint(s.forward, glm::vec3(1, 0, 0));
        EXPECT_TRUE(IsUnit(s.up));
    }
    // The total length is 0, so a percent worked out as a share of it would be 0 / 0; the last
    // point must still be at 1.
    EXPECT_EQ(spline.GetPointPercent(2), 1.0);
}

TEST_F(SplineShape, EmptySplineIsItsObjectAndOnePointIsThatPoint)
{
    object->GetTransform().SetPosition(glm::vec3(3, 4, 5));
    // Needed because the object was moved without a Build, which would have rebuilt the samples.
    spline.Rebuild();
    EXPECT_EQ(spline.Evaluate(0.5).position, glm::vec3(3, 4, 5));
    EXPECT_EQ(spline.Project(glm::vec3(100)).position, glm::vec3(3, 4, 5));
    EXPECT_EQ(spline.CalculateLength(), 0.0f);
    EXPECT_EQ(spline.GetPointPercent(0), 0.0);

    Build(Spline::Type::BSpline, {glm::vec3(1, 0, 0)});
    for (double f : {0.0, 0.7, 1.0})
        EXPECT_EQ(spline.Evaluate(f).position, glm::vec3(4, 4, 5));
    // A single point leaves no way to travel, so the fraction comes back unchanged.
    EXPECT_EQ(spline.Travel(0.2, 5.0f), 0.2);
}

TEST_F(SplineShape, PointsAreKeptLocalAndSampledInWorldSpace)
{
    Transform& t = object->GetTransform();
    t.SetPosition(glm::vec3(10, 0, 0));
    t.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))); // +Z turns to +X
    t.SetLocalScale(glm::vec3(2));
    // Scale, then rotation, then position: local (0, 0, 5) becomes (0, 0, 10), then (10, 0, 0),
    // then (20, 0, 0). Length is measured in the world, hence 10 and not 5.
    Build(Spline::Type::Linear, {glm::vec3(0), glm::vec3(0, 0, 5)});
    ExpectNearPoint(spline.Evaluate(0.5).position, glm::vec3(15, 0, 0));
    ExpectNearPoint(spline.Evaluate(1.0).position, glm::vec3(20, 0, 0));
    ExpectNearPoint(spline.Evaluate(0.5).forward, glm::vec3(1, 0, 0));
    EXPECT_NEAR(spline.CalculateLength(), 10.0f, 1e-4f);
    ExpectNearPoint(spline.GetPoint(1).position, glm::vec3(20, 0, 0));
    EXPECT_EQ(spline.GetPoint(1, SplineSpace::Local).position, glm::vec3(0, 0, 5));

    // World points (and their normals) are stored in the object's space.
    SplinePoint p;
    // On the way back in, 14 less the object's 10 is 4, halved by the scale to 2 along local +Z.
    // The normal is only rotated, so it keeps length 1 in spite of the scale.
    p.position = glm::vec3(14, 0, 0);
    p.normal = glm::vec3(0, 0, -1);
    spline.SetPoint(2, p);
    ExpectNearPoint(spline.GetPoint(2, SplineSpace::Local).position, glm::vec3(0, 0, 2));
    ExpectNearPoint(spline.GetPoint(2, SplineSpace::Local).normal, glm::vec3(1, 0, 0));
    spline.SetPointPosition(2, glm::vec3(30, 0, 0));
    ExpectNearPoint(spline.GetPoint(2).position, glm::vec3(30, 0, 0));
    ExpectNearPoint(spline.GetPoint(2).normal, glm::vec3(0, 0, -1));

    // Samples keep the points and pose of the last Rebuild.
    t.SetPosition(glm::vec3(0, 5, 0));
    ExpectNearPoint(spline.Evaluate(1.0).position, glm::vec3(20, 0, 0));
    spline.Rebuild();
    // The new end, at x = 30 before the move, follows the object from x = 10 to 0 and up by 5. Its
    // x of 20 equals that of the old sample, so y is what shows the rebuild.
    ExpectNearPoint(spline.Evaluate(1.0).position, glm::vec3(20, 5, 0));
    EXPECT_EQ(spline.PointCount(), 3);
}

TEST_F(SplineShape, SetPointPastTheEndFillsTheGapWithThatPoint)
{
    SplinePoint p;
    p.position = glm::vec3(1, 2, 3);
    spline.SetPoint(0, SplinePoint{});
    // With one point present, index 3 leaves 1 and 2 open. They become copies of p, while point 0
    // stays as it was.
    spline.SetPoint(3, p, SplineSpace::Local);
    ASSERT_EQ(spline.PointCount(), 4);
    EXPECT_EQ(spline.GetPoint(1, SplineSpace::Local).position, p.position);
    EXPECT_EQ(spline.GetPoint(0, SplineSpace::Local).position, glm::vec3(0));
}

TEST_F(SplineShape, RotationLooksAlongTheForwardWithTheUp)
{
    Build(Spline::Type::BSpline, SEVEN);
    for (int i = 0; i <= 20; ++i)
    {
        const SplineSample s = spline.Evaluate(i / 20.0);
        // A rotation can meet all three checks only if forward, up and right are unit vectors at
        // right angles, so this also tests the frame.
        const glm::quat r = s.Rotation();
        ExpectNearPoint(r * glm::vec3(0, 0, 1), s.forward);
        ExpectNearPoint(r * glm::vec3(0, 1, 0), s.up);
        ExpectNearPoint(r * glm::vec3(1, 0, 0), s.Right());
    }
}

TEST_F(SplineShape, UpFollowsTheNormalsAndFallsBackWhenTheyRunAlongTheCurve)
{
    // Level ground: the normals' up.
    Build(Spline::Type::BSpline, {glm::vec3(0), glm::vec3(5, 0, 5), glm::vec3(10, 0, 0)});
    for (const SplineSample& s : spline.Samples())
        ExpectNearPoint(s.up, glm::vec3(0, 1, 0));

    // A vertical climb with upward normals: world forward stands in.
    Build(Spline::Type::Linear, {glm::vec3(0), glm::vec3(0, 10, 0)});
    ExpectNearPoint(spline.Evaluate(0.5).up, glm::vec3(0, 0, 1));

    // Normals turning from up to the side along a straight run: halfway between.
    std::vector<SplinePoint> points(2);
    points[1].position = glm::vec3(0, 0, 10);
    points[1].normal = glm::vec3(1, 0, 0);
    spline.SetPoints(points, SplineSpace::Local);
    spline.Rebuild();
    ExpectNearPoint(spline.Evaluate(0.5).up, glm::normalize(glm::vec3(1, 1, 0)), 1e-3f);
}

TEST_F(SplineShape, SizeIsInterpolatedAlongTheCurve)
{
    std::vector<SplinePoint> points(2);
    points[1].position = glm::vec3(0, 0, 10);
    points[0].size = 1.0f;
    points[1].size = 3.0f;
    spline.type = Spline::Type::Linear;
    spline.SetPoints(points, SplineSpace::Local);
    spline.Rebuild();
    // A quarter of the way from 1 to 3 is 1.5.
    EXPECT_NEAR(spline.Evaluate(0.25).size, 1.5f, 1e-4f);
    EXPECT_NEAR(spline.Evaluate(1.0).size, 3.0f, 1e-4f);
}

} // namespace
