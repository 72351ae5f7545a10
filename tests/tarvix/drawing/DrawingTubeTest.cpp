/*
 * Builds a tube mesh and its colliders from a spline and checks both against the spline's own
 * samples. The fixture makes the spline from a stroke, rebuilds it, copies the sample positions
 * into a centre line and then calls BuildTube. The parameterised tests measure mesh vertices,
 * physics probes and a rolling ball by their distance from that centre line, once for a straight
 * stroke and once for a curved one. A separate test checks the path simplification on hand-made
 * points.
 */
#include "drawing/DrawingBaseSplineToTubeGenerator.h"
#include "drawing/TubeCollider.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

using namespace Tarvix::Tech;

namespace DrawingTubeTestLocal
{
constexpr float POINT_SIZE = 2.5f; // the board's point size: the tube's thickness factor

struct StrokeCase
{
    const char* name;
    std::vector<glm::vec3> points; // as the board hands them over: in the plane z = 0
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failures instead of its raw bytes.
void PrintTo(const StrokeCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<StrokeCase> StrokeCases()
{
    // Seventeen points from x = -4 to 4 on y = x * x / 4, so the curve falls from 4 to 0 and
    // climbs back to 4. The straight stroke also falls towards +x at its start, which the ball
    // test relies on.
    std::vector<glm::vec3> valley;
    for (int i = 0; i <= 16; ++i)
    {
        const float x = -4.0f + 0.5f * static_cast<float>(i);
        valley.push_back({x, 0.25f * x * x, 0.0f});
    }
    return {{"Straight", {{-4, 2, 0}, {-2, 1, 0}, {0, 0, 0}, {2, -1, 0}, {4, -2, 0}}}, {"Curved", valley}};
}

// Projects p onto each segment, clamps the result to the segment's ends and keeps the closest. For
// p = (3, 1, 0) and the segment (0, 0, 0) to (2, 0, 0), t is 6 / 4, clamped to 1, so the nearest
// point is (2, 0, 0). Neighbouring path points must differ, as t divides by the squared length.
// With fewer than two points the result is INFINITY and nearest is left unset.
float DistanceToPath(const glm::vec3& p, const std::vector<glm::vec3>& path, glm::vec3* nearest = nullptr)
{
    float best = INFINITY;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
    {
        const glm::vec3 ab = path[i + 1] - path[i];
        const float t = glm::clamp(glm::dot(p - path[i], ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        const glm::vec3 q = path[i] + ab * t;
        if (glm::length(p - q) < best)
        {
            best = glm::length(p - q);
            if (nearest)
                *nearest = q;
        }
    }
    return best;
}

class DrawingTubeTest : public ::testing::TestWithParam<StrokeCase>
{
protected:
    void SetUp() override
    {
        engine::SceneObject* object = world.CreateObject("LineToSpline");
        spline = object->AddComponent<engine::Spline>();
        std::vector<engine::SplinePoint> points;
        for (const glm::vec3& p : GetParam().points)
        {
            engine::SplinePoint point;
            point.position = p;
            point.size = POINT_SIZE;
            points.push_back(point);
        }
        spline->SetPoints(points);
        // The samples are read only after the rebuild, so that they belong to the points just set.
        spline->Rebuild();
        for (const engine::SplineSample& s : spline->Samples())
            centre.push_back(s.position);
        renderer =
            DrawingBaseSplineToTubeGenerator::BuildTube(*spline, engine::MakeMaterial("Tube"), settings);
    }

    float Radius() const { return settings.radius * POINT_SIZE; }

    // A sphere this small stands in for a single point: it overlaps a collider only if the point
    // is inside it or within 0.001 of its surface.
    bool Solid(const glm::vec3& point)
    {
        return engine::PhysicsWorld::Of(world).CheckSphere(point, 0.001f, engine::ALL_LAYERS);
    }

    engine::World world;
    engine::HeadlessRunner runner{world, 1.0 / 60.0};
    engine::TubeSettings settings; // the library's defaults
    engine::Spline* spline = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    std::vector<glm::vec3> centre;
};

TEST_P(DrawingTubeTest, MeshHasOneRingPerSampleAndCapBandsAroundTheSpline)
{
    ASSERT_NE(renderer, nullptr);
    const engine::Mesh& mesh = *renderer->mesh;
    ASSERT_TRUE(mesh.IsValid());
    // Each cap adds capSegments - 1 rings and one tip vertex, and each ring repeats its first
    // vertex at the seam. The bands between rings plus the two tip fans come to 6 * sides * rings
    // indices. With 8 sides and 10 rings that is 10 * 9 + 2 = 92 vertices and 9 * 48 + 2 * 24 =
    // 480 indices.
    const std::size_t rings = centre.size() + 2 * static_cast<std::size_t>(settings.capSegments - 1);
    EXPECT_EQ(mesh.VertexCount(), rings * static_cast<std::size_t>(settings.sides + 1) + 2);
    EXPECT_EQ(mesh.indices.size(), 6 * static_cast<std::size_t>(settings.sides) * rings);
    // Every vertex is one radius from the centre line: round caps, not flat ones, close the ends.
    for (const glm::vec3& p : mesh.positions)
        EXPECT_NEAR(DistanceToPath(p, centre), Radius(), 1e-3f);
    const glm::vec3 headTangent = glm::normalize(centre[1] - centre[0]);
    float reach = 0.0f;
    for (const glm::vec3& p : mesh.positions)
        reach = std::max(reach, glm::dot(centre[0] - p, headTangent));
    EXPECT_NEAR(reach, Radius(), 1e-3f); // the start cap's tip, a radius before the first sample
}

TEST_P(DrawingTubeTest, MeshIsClosedAndItsNormalsPointOut)
{
    ASSERT_NE(renderer, nullptr);
    const engine::Mesh& mesh = *renderer->mesh;
    // Welded by position (the seam repeats vertices), each directed edge has its reverse exactly once.
    auto key = [&](std::uint32_t i)
    {
        // Rounding to steps of 0.0001 gives vertices at the same place the same key, even when
        // their floats differ slightly.
        const glm::vec3 p = mesh.positions[i] * 1e4f;
        return std::make_tuple(std::lround(p.x), std::lround(p.y), std::lround(p.z));
    };
    using Key = decltype(key(0));
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
    {
        const std::uint32_t tri[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        for (int e = 0; e < 3; ++e)
            ++edges[{key(tri[e]), key(tri[(e + 1) % 3])}];
        const glm::vec3 a = mesh.positions[tri[0]], b = mesh.positions[tri[1]], c = mesh.positions[tri[2]];
        glm::vec3 nearest;
        const glm::vec3 middle = (a + b + c) / 3.0f;
        DistanceToPath(middle, centre, &nearest);
        // The cross product gives the side the triangle faces by its winding; it must point away
        // from the nearest centre-line point. A flipped triangle gives a negative value.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), middle - nearest), 0.0f) << "triangle " << t / 3;
    }
    int open = 0;
    for (const auto& [edge, count] : edges)
    {
        if (edge.first == edge.second)
            continue; // a cap tip's fan has no zero-length edges; a seam can
        const auto reverse = edges.find({edge.second, edge.first});
        // An edge counts as open if it occurs twice in one direction or if its reverse is missing
        // or repeated. A hole, a doubled triangle or a flipped neighbour would each show up here.
        open += (count != 1 || reverse == edges.end() || reverse->second != 1) ? 1 : 0;
    }
    EXPECT_EQ(open, 0);
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i)
    {
        glm::vec3 nearest;
        DistanceToPath(mesh.positions[i], centre, &nearest);
        // For a unit normal, 0.7 allows about 45 degrees between it and the direction straight out
        // from the centre line.
        EXPECT_GT(glm::dot(mesh.normals[i], glm::normalize(mesh.positions[i] - nearest)), 0.7f)
            << "vertex " << i;
    }
}

TEST_P(DrawingTubeTest, ColliderFillsTheTubeAndItsRoundCapsAndNothingMore)
{
    const float r = Radius();
    std::size_t capsules = 0;
    for (engine::CapsuleCollider* c : world.FindObjectsOfType<engine::CapsuleCollider>())
    {
        EXPECT_FLOAT_EQ(c->radius, r);
        ++capsules;
    }
    EXPECT_GE(capsules, 1u);
    EXPECT_LT(capsules, centre.size()); // stretches, not one capsule per sample
    for (std::size_t i = 0; i + 1 < centre.size(); ++i)
    {
        const glm::vec3 forward = glm::normalize(centre[i + 1] - centre[i]);
        // Perpendicular to the path within the drawing's plane: forward (1, 0, 0) gives side (0,
        // -1, 0). Probes at 0.9 of the radius must be inside and those at 1.15 outside, which
        // leaves room for capsules that follow the samples only approximately.
        const glm::vec3 side = glm::cross(forward, glm::vec3(0, 0, 1));
        EXPECT_TRUE(Solid(centre[i])) << "sample " << i;
        EXPECT_TRUE(Solid(centre[i] + side * (0.9f * r))) << "sample " << i;
        EXPECT_TRUE(Solid(centre[i] + glm::vec3(0, 0, 0.9f * r))) << "sample " << i;
        EXPECT_FALSE(Solid(centre[i] + side * (1.15f * r))) << "sample " << i;
        EXPECT_FALSE(Solid(centre[i] - side * (1.15f * r))) << "sample " << i;
    }
    // The loop needs a next sample for its direction, so the end is probed here, along the path
    // and into the round cap.
    const glm::vec3 tail = centre.back();
    const glm::vec3 out = glm::normalize(tail - centre[centre.size() - 2]);
    EXPECT_TRUE(Solid(tail + out * (0.9f * r)));
    EXPECT_FALSE(Solid(tail + out * (1.15f * r)));
}

TEST_P(DrawingTubeTest, ABallDroppedOnTheTubeRollsOnItsTop)
{
    constexpr float BALL = 0.35f;
    engine::SceneObject* ball = world.CreateObject("Ball");
    const glm::vec3 start = centre[centre.size() / 6];
    // The ball starts 0.3 above touching height and has 60 frames of 1/60, one second, to land and
    // roll.
    ball->GetTransform().SetPosition(start + glm::vec3(0, Radius() + BALL + 0.3f, 0));
    ball->AddComponent<engine::SphereCollider>()->radius = BALL;
    ball->AddComponent<engine::Rigidbody>();
    runner.Run(60);
    const glm::vec3 at = ball->GetTransform().Position();
    EXPECT_NEAR(DistanceToPath(at, centre), Radius() + BALL, 0.03f);
    EXPECT_GT(at.x, start.x + 0.1f); // it rolled down, to +x
    EXPECT_NEAR(at.z, 0.0f, 1e-3f);  // and stayed in the drawing's plane
    // It rolls, turning about the plane's normal, rather than sliding on a slippery tube.
    EXPECT_GT(std::abs(ball->GetComponent<engine::Rigidbody>()->AngularVelocity().z), 1.0f);
}

// The repeated point and the bump of 0.001 lie within the tolerance of 0.01 and are dropped, while
// the corner (2, 0, 0) is about 1.41 away from the line between the ends. The points kept are
// unchanged inputs, so exact comparison works.
TEST(DrawingTubeCollider, AStraightRunOfPointsIsOneCapsuleAndABendKeepsItsCorner)
{
    const std::vector<glm::vec3> straight{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0.001f, 0}, {3, 0, 0}};
    EXPECT_EQ(SimplifyPath(straight, 0.01f), (std::vector<glm::vec3>{{0, 0, 0}, {3, 0, 0}}));
    const std::vector<glm::vec3> bend{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}};
    EXPECT_EQ(SimplifyPath(bend, 0.01f), (std::vector<glm::vec3>{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}));
}

// The name generator makes the cases show as Straight and Curved instead of by index; GoogleTest
// needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Strokes, DrawingTubeTest, ::testing::ValuesIn(StrokeCases()),
                         [](const ::testing::TestParamInfo<StrokeCase>& info) { return info.param.name; });

} // namespace DrawingTubeTestLocal
