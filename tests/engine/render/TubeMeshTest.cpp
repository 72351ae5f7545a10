/*
 * Builds tubes with MakeTube from short point lists and judges them by their geometry: vertex and
 * index counts, closed surfaces, normals, distance from the path, sizes per point and the turn
 * between rings. ClosestOnPolyline gives the reference point for the distance and normal checks.
 * Tests that pick out single vertices depend on the layout: the start tip at index 0, then rings
 * of sides + 1 vertices in path order, then the end tip. They set capSegments to 1, because more
 * segments put cap rings ahead of the first path ring and shift those indices.
 */
#include "engine/render/TubeMesh.h"

#include "MeshChecks.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
// Distance from `p` to the polyline, and the closest point on it.
glm::vec3 ClosestOnPolyline(const std::vector<glm::vec3>& line, const glm::vec3& p)
{
    // The line needs at least one point; with exactly one, the loop is skipped and that point is
    // the answer.
    glm::vec3 best = line.front();
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
    {
        const glm::vec3 ab = line[i + 1] - line[i];
        // Projects p onto the segment and clamps to its ends, so a point beyond an end measures to
        // the end point. Consecutive points must differ, as the divisor is the squared segment
        // length.
        const float t = glm::clamp(glm::dot(p - line[i], ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        const glm::vec3 q = line[i] + ab * t;
        if (glm::length(p - q) < glm::length(p - best))
            best = q;
    }
    return best;
}

const std::vector<glm::vec3> BENT_PATH = {
    {0, 0, 0}, {1, 0, 0}, {1.5f, 0.8f, 0}, {1.5f, 1.6f, 0.5f}, {0.5f, 2, 1}};

TEST(TubeMesh, CountsFollowPointsSidesAndCaps)
{
    TubeSettings settings;
    settings.sides = 6;
    settings.capSegments = 3;
    const Mesh tube = MakeTube(BENT_PATH, settings);
    // Each cap adds capSegments - 1 rings besides its tip: 5 + 2 * 2 = 9 rings.
    const std::size_t rings = BENT_PATH.size() + 2 * (3 - 1);
    std::string why;
    EXPECT_TRUE(tube.IsValid(&why)) << why;
    // Six sides take seven vertices per ring, plus the two tips: 9 * 7 + 2 = 65.
    EXPECT_EQ(tube.VertexCount(), rings * 7 + 2);
    // Eight bands of 6 quads give 96 triangles and the two tip fans 12 more; 108 * 3 = 324 = 6 * 6
    // * 9.
    EXPECT_EQ(tube.indices.size(), 6 * 6 * rings);
}

TEST(TubeMesh, IsClosedWithOutwardNormals)
{
    // With 1 segment the end ring fans straight to the tip; larger values add rings between them.
    for (int capSegments : {1, 2, 5})
    {
        TubeSettings settings;
        settings.radius = 0.2f;
        settings.sides = 7;
        settings.capSegments = capSegments;
        const Mesh tube = MakeTube(BENT_PATH, settings);
        EXPECT_EQ(tests::ClosedSurfaceProblem(tube), "") << capSegments << " cap segments";
        EXPECT_EQ(tests::NormalsNotUnit(tube), 0);
        EXPECT_EQ(tests::TrianglesAgainstNormals(tube), 0) << capSegments << " cap segments";
        for (std::size_t i = 0; i < tube.VertexCount(); ++i)
        {
            const glm::vec3 p = tube.positions[i];
            const glm::vec3 away = p - ClosestOnPolyline(BENT_PATH, p);
            ASSERT_GT(glm::dot(tube.normals[i], away), 0.0f) << "vertex " << i;
        }
    }
}

TEST(TubeMesh, StaysAtTheRadiusAndEndsInRoundCaps)
{
    TubeSettings settings;
    settings.radius = 0.25f;
    settings.capSegments = 4;
    const std::vector<glm::vec3> straight = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    const Mesh tube = MakeTube(straight, settings);
    float lowX = 1e9f, highX = -1e9f;
    for (const glm::vec3& p : tube.positions)
    {
        EXPECT_NEAR(glm::length(p - ClosestOnPolyline(straight, p)), 0.25f, 1e-4f);
        lowX = std::min(lowX, p.x);
        highX = std::max(highX, p.x);
    }
    // The caps reach one radius past each end point.
    EXPECT_NEAR(lowX, -0.25f, 1e-5f);
    // The last point is at x = 4, so the far tip lies at 4 + 0.25.
    EXPECT_NEAR(highX, 4.25f, 1e-5f);
}

TEST(TubeMesh, RepeatedPointsAreDropped)
{
    // A drawn line may start with the same point twice.
    const std::vector<glm::vec3> doubled = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 1, 0}};
    const std::vector<glm::vec3> clean = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
    const Mesh a = MakeTube(doubled);
    const Mesh b = MakeTube(clean);
    // Kept repeats would give five path rings instead of three, and the counts would differ.
    EXPECT_EQ(a.VertexCount(), b.VertexCount());
    EXPECT_EQ(a.indices, b.indices);
    EXPECT_EQ(tests::ClosedSurfaceProblem(a), "");
}

TEST(TubeMesh, OnePointIsABallAndNoPointsIsNothing)
{
    EXPECT_TRUE(MakeTube({}).Empty());
    TubeSettings settings;
    settings.radius = 0.3f;
    // The two equal points collapse to one, which has no direction to follow and becomes a sphere
    // around it.
    const Mesh ball = MakeTube({{1, 2, 3}, {1, 2, 3}}, settings);
    ASSERT_FALSE(ball.Empty());
    EXPECT_EQ(tests::ClosedSurfaceProblem(ball), "");
    for (const glm::vec3& p : ball.positions)
        EXPECT_NEAR(glm::length(p - glm::vec3(1, 2, 3)), 0.3f, 1e-5f);
}

TEST(TubeMesh, SizesScaleTheRadiusPerPoint)
{
    TubeSettings settings;
    settings.radius = 0.1f;
    settings.sides = 4;
    settings.capSegments = 1;
    settings.sizes = {1.0f, 3.0f};
    const Mesh tube = MakeTube({{0, 0, 0}, {5, 0, 0}}, settings);
    // Stations: start tip, ring at x=0, ring at x=5, end tip; rings have 5 vertices.
    EXPECT_NEAR(glm::length(tube.positions[1] - glm::vec3(0, 0, 0)), 0.1f, 1e-5f);
    // Index 0 is the start tip and 1 to 5 the first ring, so 6 opens the second ring, with radius
    // 0.1 * 3.
    EXPECT_NEAR(glm::length(tube.positions[6] - glm::vec3(5, 0, 0)), 0.3f, 1e-5f);
    // The cap grows with its end point's size: 5 + 0.3.
    EXPECT_NEAR(tube.positions.back().x, 5.3f, 1e-5f);

    LogCapture log;
    // One size for two points is a mismatch: it is logged once and the second ring keeps the plain
    // radius.
    settings.sizes = {1.0f};
    const Mesh uniform = MakeTube({{0, 0, 0}, {5, 0, 0}}, settings);
    EXPECT_NEAR(glm::length(uniform.positions[6] - glm::vec3(5, 0, 0)), 0.1f, 1e-5f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "one size per point"), 1);
}

TEST(TubeMesh, RingsTurnNoMoreThanThePathDoes)
{
    // Carried (rotation-minimising) frames: from one ring to the next, the ring's orientation
    // turns by at most the angle between the path directions. A frame picked afresh per point
    // would flip where the path turns upright.
    std::vector<glm::vec3> path;
    for (int i = 0; i <= 30; ++i)
    {
        // Steps of 0.05 radians along an arc of radius 1 that also climbs in z, giving 31 points.
        const float a = 1.5f * static_cast<float>(i) / 30.0f;
        path.push_back({std::sin(a), 1.0f - std::cos(a), 0.3f * a});
    }
    TubeSettings settings;
    settings.sides = 8;
    settings.capSegments = 1;
    const Mesh tube = MakeTube(path, settings);
    const std::size_t stride = 9; // vertices per ring; the start tip comes first
    auto direction = [&](std::size_t i)
    {
        // An end point has one neighbour; the zero vector for the other side leaves the direction
        // to its single segment.
        const glm::vec3 in = i > 0 ? glm::normalize(path[i] - path[i - 1]) : glm::vec3(0.0f);
        const glm::vec3 out = i + 1 < path.size() ? glm::normalize(path[i + 1] - path[i]) : glm::vec3(0.0f);
        return glm::normalize(in + out);
    };
    // Compares the same corner of each ring: ring 2, for example, starts at 1 + 2 * 9 = 19.
    auto ringSide = [&](std::size_t i) { return glm::normalize(tube.positions[1 + i * stride] - path[i]); };
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
    {
        // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN; the
        // clamp prevents that.
        const float pathTurn = std::acos(glm::clamp(glm::dot(direction(i), direction(i + 1)), -1.0f, 1.0f));
        const float ringTurn = std::acos(glm::clamp(glm::dot(ringSide(i), ringSide(i + 1)), -1.0f, 1.0f));
        EXPECT_LE(ringTurn, pathTurn + 1e-3f) << "ring " << i;
    }
}
} // namespace
