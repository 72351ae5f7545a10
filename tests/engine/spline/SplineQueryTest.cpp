// Projection onto the spline, travel by distance and lengths between fractions.
#include "SplineFixture.h"
#include "support/ParamName.h"

using namespace engine;
using splinetest::ExpectNearPoint;

namespace
{
using SplineQuery = splinetest::SplineFixture;

TEST_F(SplineQuery, ProjectionOntoALineIsExactBetweenSamples)
{
    // One sample per span: the projection still lands exactly on the segment.
    Build(Spline::Type::Linear, {glm::vec3(0), glm::vec3(10, 0, 0)}, false, 1);
    // The point is dropped at right angles onto the line, so its y and z are lost and x = 3.3 of
    // 10 gives 0.33.
    const SplineSample s = spline.Project(glm::vec3(3.3f, 5, -2));
    ExpectNearPoint(s.position, glm::vec3(3.3f, 0, 0), 1e-5f);
    EXPECT_NEAR(s.percent, 0.33, 1e-6);
    ExpectNearPoint(s.forward, glm::vec3(1, 0, 0));
    // Beyond the ends: the ends.
    EXPECT_EQ(spline.Project(glm::vec3(-4, 1, 0)).percent, 0.0);
    EXPECT_EQ(spline.Project(glm::vec3(14, 0, 0)).percent, 1.0);
}

TEST_F(SplineQuery, ProjectionStaysInsideTheFractionRange)
{
    // A U turn: legs of 10, 4 and 10, so the second half starts 2 units into the middle leg.
    Build(Spline::Type::Linear, {glm::vec3(0), glm::vec3(10, 0, 0), glm::vec3(10, 0, 4), glm::vec3(0, 0, 4)});
    const glm::vec3 point(2, 0, 1); // nearest to the first leg overall
    ExpectNearPoint(spline.Project(point).position, glm::vec3(2, 0, 0));
    // The range starts 12 units along, at (10, 0, 2), which shuts out the first leg. The nearest
    // point left is (2, 0, 4) on the last leg, after 10 + 4 + 8 = 22 of 24 units.
    const SplineSample late = spline.Project(point, 0.5, 1.0);
    ExpectNearPoint(late.position, glm::vec3(2, 0, 4));
    EXPECT_NEAR(late.percent, 22.0 / 24.0, 1e-6);
    // Range given backwards: the same range.
    EXPECT_NEAR(spline.Project(point, 1.0, 0.5).percent, 22.0 / 24.0, 1e-6);
    // A range that holds no nearer point ends at its nearer boundary.
    const SplineSample clipped = spline.Project(glm::vec3(9, 0, 0), 0.0, 0.25);
    // (9, 0, 0) lies on the spline at 9 / 24 = 0.375, outside the range, so the answer is the
    // boundary: 0.25 of 24 is 6 units.
    EXPECT_NEAR(clipped.percent, 0.25, 1e-6);
    ExpectNearPoint(clipped.position, glm::vec3(6, 0, 0));
}

TEST_F(SplineQuery, ProjectionOntoACurveFindsThePointBesideIt)
{
    Build(Spline::Type::BSpline,
          {glm::vec3(0), glm::vec3(8, 0, 6), glm::vec3(16, 2, -4), glm::vec3(24, 0, 4), glm::vec3(30, 0, 0)});
    for (double f : {0.1, 0.37, 0.62, 0.9})
    {
        const SplineSample on = spline.Evaluate(f);
        // Both offsets are at right angles to the curve, so the point they start from should stay
        // the nearest.
        const SplineSample found = spline.Project(on.position + on.Right() * 0.5f + on.up * 0.25f);
        EXPECT_NEAR(found.percent, f, 2e-3) << f;
        ExpectNearPoint(found.position, on.position, 0.05f);
        // Projection and evaluation agree on the same fraction.
        ExpectNearPoint(spline.Evaluate(found.percent).position, found.position, 1e-4f);
    }
}

struct TravelCase
{
    double start;
    float distance;
    SplineDirection direction;
    double expected;
};

class SplineTravel : public splinetest::SplineFixture, public ::testing::WithParamInterface<TravelCase>
{
};

TEST_P(SplineTravel, MovesByDistanceAndStopsAtTheEnds)
{
    const TravelCase c = GetParam();
    // With a length of 10 each unit is 0.1 of the fraction, and some of the travels pass the
    // corner at 0.4.
    Build(Spline::Type::Linear, {glm::vec3(0), glm::vec3(4, 0, 0), glm::vec3(4, 0, 6)}); // 10 long
    EXPECT_NEAR(spline.Travel(c.start, c.distance, c.direction), c.expected, 1e-9);
}

// 0.2 plus 3 / 10 gives 0.5, while the same way backward would give -0.1 and stops at 0. A
// negative distance turns the direction round: 0.5 - 0.2 = 0.3. A start of -1 is clamped to 0
// before the travel, hence 0.1.
INSTANTIATE_TEST_SUITE_P(Cases, SplineTravel,
                         ::testing::Values(TravelCase{0.2, 3.0f, SplineDirection::Forward, 0.5},
                                           TravelCase{0.2, 3.0f, SplineDirection::Backward, 0.0},
                                           TravelCase{0.9, 5.0f, SplineDirection::Forward, 1.0},
                                           TravelCase{1.0, 2.5f, SplineDirection::Backward, 0.75},
                                           TravelCase{0.5, 0.0f, SplineDirection::Forward, 0.5},
                                           TravelCase{0.5, -2.0f, SplineDirection::Forward, 0.3},
                                           TravelCase{-1.0, 1.0f, SplineDirection::Forward, 0.1}),
                         [](const ::testing::TestParamInfo<TravelCase>& info)
                         {
                             // gtest needs unique names; start, direction and distance together
                             // tell the cases apart.
                             const TravelCase& c = info.param;
                             return tests::ParamName("From", c.start) +
                                    (c.direction == SplineDirection::Forward ? "_Forward" : "_Backward") +
                                    tests::ParamName("", c.distance);
                         });

TEST_F(SplineQuery, TravelReachesTheEndExactly)
{
    Build(Spline::Type::BSpline, {glm::vec3(0), glm::vec3(3, 0, 7), glm::vec3(9, 1, 2)});
    // Compared exactly, because code that watches for the end, as the follower tests do, may test
    // for 1.0 itself.
    EXPECT_EQ(spline.Travel(0.999, 100.0f), 1.0);
    EXPECT_EQ(spline.Travel(0.001, 100.0f, SplineDirection::Backward), 0.0);
}

TEST_F(SplineQuery, TravelledDistanceIsTheLengthBetweenTheFractions)
{
    Build(Spline::Type::CatmullRom,
          {glm::vec3(0), glm::vec3(3, 0, 7), glm::vec3(9, 1, 2), glm::vec3(12, 0, 9)});
    const double start = 0.15;
    // CalculateLength has to undo Travel: both must measure along the curve in the same way.
    const double end = spline.Travel(start, 4.0f);
    EXPECT_NEAR(spline.CalculateLength(start, end), 4.0f, 1e-4f);
    // The straight distance is shorter than the way along the curve, never longer.
    EXPECT_LE(glm::length(spline.EvaluatePosition(end) - spline.EvaluatePosition(start)), 4.0f + 1e-4f);
}

TEST_F(SplineQuery, LengthBetweenFractions)
{
    Build(Spline::Type::Linear, {glm::vec3(0), glm::vec3(10, 0, 0)});
    EXPECT_FLOAT_EQ(spline.CalculateLength(), 10.0f);
    EXPECT_FLOAT_EQ(spline.CalculateLength(0.25, 0.75), 5.0f);
    // The order of the fractions doesn't matter, and 3.0 below is clamped to 1.0, which leaves
    // half of the 10 units.
    EXPECT_FLOAT_EQ(spline.CalculateLength(0.75, 0.25), 5.0f);
    EXPECT_FLOAT_EQ(spline.CalculateLength(0.5, 3.0), 5.0f);
}

} // namespace
