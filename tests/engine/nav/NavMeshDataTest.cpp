// Baking walkable geometry: what comes out, and the errors for input that cannot be baked.
#include "NavFixture.h"

#include <limits>

using namespace engine;

namespace
{

// A triangle faces up when the cross product of its edges has a positive y. Swapped corners would
// reverse the winding if they were not sorted first, and the ground would then bake as facing
// down.
TEST(NavMeshGeometry, BoxTopFacesUpWhicheverCornersAreGiven)
{
    NavMeshGeometry g;
    g.AddBoxTop({4, 1, 4}, {0, 0, 0}); // corners swapped
    ASSERT_EQ(g.indices.size(), 6u);
    for (std::size_t t = 0; t < 2; ++t)
    {
        const glm::vec3& a = g.vertices[g.indices[t * 3]];
        const glm::vec3& b = g.vertices[g.indices[t * 3 + 1]];
        const glm::vec3& c = g.vertices[g.indices[t * 3 + 2]];
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
        EXPECT_FLOAT_EQ(a.y, 1.0f);
    }
}

TEST(NavMeshGeometry, BoxFacesPointOutward)
{
    NavMeshGeometry g;
    g.AddBox({0, 0, 0}, {2, 2, 2});
    ASSERT_EQ(g.indices.size(), 36u);
    const glm::vec3 centre(1.0f);
    for (std::size_t t = 0; t < 12; ++t)
    {
        const glm::vec3& a = g.vertices[g.indices[t * 3]];
        const glm::vec3& b = g.vertices[g.indices[t * 3 + 1]];
        const glm::vec3& c = g.vertices[g.indices[t * 3 + 2]];
        const glm::vec3 faceCentre = (a + b + c) / 3.0f;
        // The normal must point the same way as the line from the box's centre to the face. For
        // the top face that line has y = 2 - 1 = 1, so its normal has to point up. This works
        // because a box is convex.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), faceCentre - centre), 0.0f) << "triangle " << t;
    }
}

TEST(NavMeshDataBuild, FloorGivesPolygonsWithinItsEdges)
{
    auto data = navtest::Bake(navtest::Floor());
    // Bake returns null after a failed build, so the test must stop here before it follows the
    // pointer.
    ASSERT_TRUE(data);
    EXPECT_GT(data->PolygonCount(), 0);
    const glm::vec3 lo = data->BoundsMin(), hi = data->BoundsMax();
    EXPECT_NEAR(lo.x, navtest::MARGIN, navtest::MARGIN_TOLERANCE);
    EXPECT_NEAR(lo.z, navtest::MARGIN, navtest::MARGIN_TOLERANCE);
    EXPECT_NEAR(hi.x, 10.0f - navtest::MARGIN, navtest::MARGIN_TOLERANCE);
    EXPECT_NEAR(hi.z, 10.0f - navtest::MARGIN, navtest::MARGIN_TOLERANCE);
    EXPECT_NEAR(lo.y, 0.0f, navtest::HEIGHT_TOLERANCE);
    EXPECT_NEAR(hi.y, 0.0f, navtest::HEIGHT_TOLERANCE);
}

TEST(NavMeshDataBuild, WallTakesGroundAwayFromTheFloor)
{
    auto open = navtest::Bake(navtest::Floor());
    NavMeshGeometry walled = navtest::Floor();
    walled.AddBox({4, 0, 0}, {6, 3, 7});
    auto blocked = navtest::Bake(walled);
    ASSERT_TRUE(open && blocked);
    // The wall cuts the floor's single region into several polygons around it.
    EXPECT_GT(blocked->PolygonCount(), open->PolygonCount());
    // The bounds cover every polygon, including ground that no agent can get to from the floor.
    EXPECT_NEAR(blocked->BoundsMax().y, 3.0f,
                navtest::HEIGHT_TOLERANCE); // its top is walkable, if unreachable
}

TEST(NavMeshDataBuild, SmallerAgentReachesCloserToTheEdges)
{
    auto normal = navtest::Bake(navtest::Floor());
    NavMeshBuildSettings thin;
    thin.agentRadius = 0.0f;
    auto data = navtest::Bake(navtest::Floor(), thin);
    ASSERT_TRUE(normal && data);
    // The usual margin of 0.9 is two cells of 0.3 for the radius and one for the edge. Without a
    // radius only the edge cell is left, so each side should gain about 0.6, which is above the
    // 0.5 asked for.
    EXPECT_LT(data->BoundsMin().x, normal->BoundsMin().x - 0.5f);
    EXPECT_GT(data->BoundsMax().x, normal->BoundsMax().x + 0.5f);
}

// One input that must fail to build. The name becomes part of the test's name, so it has to be
// unique and use only letters, digits and underscores.
struct BadInput
{
    const char* name;
    NavMeshGeometry geometry;
    NavMeshBuildSettings settings;
    const char* expected; // part of the error
};

// Starts from the default settings so that a case differs in just the value it is about. The
// parameter is a plain function pointer, so only lambdas without captures can be passed.
NavMeshBuildSettings With(void (*change)(NavMeshBuildSettings&))
{
    NavMeshBuildSettings s;
    change(s);
    return s;
}

// Stores the arrays unchecked, which lets the cases below build broken geometry.
NavMeshGeometry Triangles(std::vector<glm::vec3> vertices, std::vector<int> indices)
{
    NavMeshGeometry g;
    g.vertices = std::move(vertices);
    g.indices = std::move(indices);
    return g;
}

class NavMeshDataBadInput : public ::testing::TestWithParam<BadInput>
{
};

TEST_P(NavMeshDataBadInput, FailsWithAClearError)
{
    const BadInput& c = GetParam();
    const auto built = NavMeshData::Build(c.geometry, c.settings);
    // Must come before Error() is read, as there is an error only when the build failed.
    ASSERT_FALSE(built);
    EXPECT_NE(built.Error().find(c.expected), std::string::npos) << built.Error();
}

// Lives at namespace scope so that the lambdas below can use it without a capture. Comparisons
// such as x <= 0 are false for NaN, so a range check written that way would let it through.
const float NaN = std::numeric_limits<float>::quiet_NaN();
// In the order A, B, C the triangle faces up: (0, 0, 5) x (5, 0, 0) is (0, 25, 0). Swapping B and
// C turns it over, which is what the FacingDown case does.
const glm::vec3 A(0, 0, 0), B(0, 0, 5), C(5, 0, 0);

// The first cases break the arrays, the next ones the settings, and the last four are valid input
// that leaves no ground. OnlyAWall stands upright in the plane z = 0. TooSteep rises 8 over 5
// units, about 58 degrees. NarrowerThanTheAgent is 0.6 wide, less than the agent's width of two
// radii, 1.0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshDataBadInput,
    ::testing::Values(
        BadInput{"NoTriangles", NavMeshGeometry{}, {}, "no triangles"},
        BadInput{"IndicesNotInThrees", Triangles({A, B, C}, {0, 1, 2, 0}), {}, "indices has 4 entries"},
        BadInput{
            "IndexOutOfRange", Triangles({A, B, C}, {0, 1, 3}), {}, "indices[2] is 3: there are 3 vertices"},
        BadInput{"NegativeIndex", Triangles({A, B, C}, {0, -1, 2}), {}, "indices[1] is -1"},
        BadInput{"VertexNotFinite",
                 Triangles({A, glm::vec3(NaN, 0, 0), C}, {0, 1, 2}),
                 {},
                 "vertices[1] is (nan, 0, 0)"},
        BadInput{"CellSizeZero", navtest::Floor(), With([](NavMeshBuildSettings& s) { s.cellSize = 0; }),
                 "cellSize is 0: it must be above 0"},
        BadInput{"CellHeightNaN", navtest::Floor(), With([](NavMeshBuildSettings& s) { s.cellHeight = NaN; }),
                 "cellHeight is nan"},
        BadInput{"RadiusNegative", navtest::Floor(),
                 With([](NavMeshBuildSettings& s) { s.agentRadius = -1; }),
                 "agentRadius is -1: it must be at least 0"},
        BadInput{"ClimbNegative", navtest::Floor(),
                 With([](NavMeshBuildSettings& s) { s.agentMaxClimb = -0.1f; }), "agentMaxClimb is -0.1"},
        BadInput{"SlopeVertical", navtest::Floor(),
                 With([](NavMeshBuildSettings& s) { s.agentMaxSlope = 90; }),
                 "agentMaxSlope is 90: it must be below 90"},
        BadInput{"AgentUnderThreeCells", navtest::Floor(),
                 With([](NavMeshBuildSettings& s) { s.agentHeight = 0.3f; }), "agentHeight is 0.3"},
        BadInput{"RadiusOverCellLimit", navtest::Floor(),
                 With([](NavMeshBuildSettings& s) { s.agentRadius = 100.0f; }), "agentRadius is 100"},
        BadInput{"GridTooLarge", navtest::Floor(),
                 With(
                     [](NavMeshBuildSettings& s)
                     {
                         // The 10 unit floor divided by 0.001 gives the 10000 cells a side named
                         // in the error.
                         s.cellSize = 0.001f;
                         // The default radius of 0.5 would be 500 of these tiny cells.
                         // RadiusOverCellLimit already expects a failure at about 334 cells, so
                         // without this line the error could be about the radius and not the grid.
                         s.agentRadius = 0.0f;
                     }),
                 "spans 10000 x 10000 cells"},
        BadInput{"OnlyAWall", Triangles({A, {0, 5, 0}, {5, 0, 0}}, {0, 1, 2}), {}, "nothing walkable"},
        BadInput{"TooSteep", Triangles({A, {0, 0, 5}, {5, 8, 0}}, {0, 1, 2}), {}, "nothing walkable"},
        BadInput{"FacingDown", Triangles({A, C, B}, {0, 1, 2}), {}, "nothing walkable"},
        BadInput{"NarrowerThanTheAgent",
                 Triangles({A, {0, 0, 5}, {0.6f, 0, 5}, {0.6f, 0, 0}}, {0, 1, 2, 0, 2, 3}),
                 {},
                 "nothing walkable"}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST(NavMeshDataBuild, FlatGroundIsWalkableAtZeroSlope)
{
    NavMeshBuildSettings flatOnly;
    // Level ground has a slope of exactly 0, so the limit has to include its own value; a strict
    // comparison would leave nothing to walk on.
    flatOnly.agentMaxSlope = 0.0f;
    auto data = navtest::Bake(navtest::Floor(), flatOnly);
    ASSERT_TRUE(data);
    EXPECT_GT(data->PolygonCount(), 0);
}

} // namespace
