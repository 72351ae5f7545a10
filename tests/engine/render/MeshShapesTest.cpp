/*
 * Runs generated meshes through shared geometry checks: array sizes, unit normals that agree with
 * the winding and, for shapes that enclose a volume, a closed surface with outward normals. Each
 * case pairs a maker function with its expected counts, and a second fixture keeps the open plane
 * out of the closed-surface tests. The remaining tests measure exact extents, then cover the
 * mesh's own validation and its revision counter.
 */
#include "engine/render/MeshShapes.h"

#include "MeshChecks.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace
{
struct ShapeCase
{
    const char* name;
    // Called anew by each test, so no test works on a mesh that another one has changed.
    std::function<Mesh()> make;
    std::size_t vertices;
    std::size_t indices;
};

// GoogleTest prints parameters through this operator, so a failure shows the shape's name instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const ShapeCase& c)
{
    return out << c.name;
}

class MeshShapesTest : public ::testing::TestWithParam<ShapeCase>
{
};
// The shapes that enclose a volume around the origin.
class ClosedShapesTest : public MeshShapesTest
{
};

TEST_P(MeshShapesTest, HasTheDocumentedCountsAndValidArrays)
{
    const Mesh mesh = GetParam().make();
    std::string why;
    EXPECT_TRUE(mesh.IsValid(&why)) << why;
    EXPECT_EQ(mesh.VertexCount(), GetParam().vertices);
    EXPECT_EQ(mesh.indices.size(), GetParam().indices);
}

TEST_P(ClosedShapesTest, AreWatertightAndConsistentlyWound)
{
    EXPECT_EQ(tests::ClosedSurfaceProblem(GetParam().make()), "");
}

TEST_P(MeshShapesTest, NormalsAreUnitAndAgreeWithTheWinding)
{
    const Mesh mesh = GetParam().make();
    EXPECT_EQ(tests::NormalsNotUnit(mesh), 0);
    EXPECT_EQ(tests::TrianglesAgainstNormals(mesh), 0);
}

TEST_P(ClosedShapesTest, NormalsPointAwayFromTheCentre)
{
    const Mesh mesh = GetParam().make();
    // The origin lies inside each of these convex shapes, so a vertex position also serves as an
    // outward direction. A box corner at (0.5, 1, 1.5) with normal +x gives 0.5.
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i)
        ASSERT_GT(glm::dot(mesh.normals[i], mesh.positions[i]), 0.0f) << "vertex " << i;
}

// Counts follow from rows of vertices whose seam column is repeated. A sphere of 12 by 8 has 9
// rows of 13, and its pole bands hold one triangle per segment, which leaves 12 * 7 full quads of
// 6 indices. A capsule has two half-spheres of rows joined by a cylinder band. When its height is
// twice the radius that band has no height and is left out, hence the subtracted 6 * 8.
const ShapeCase CLOSED_SHAPES[] = {
    {"Box", [] { return MakeBox(glm::vec3(1, 2, 3)); }, 24, 36},
    {"Sphere", [] { return MakeSphere(0.5f, 12, 8); }, 9 * 13, 6 * 12 * 7},
    {"CoarseSphere", [] { return MakeSphere(1.0f, 3, 2); }, 3 * 4, 6 * 3 * 1},
    {"Capsule", [] { return MakeCapsule(0.5f, 2.0f, 10, 4); }, 10 * 11, 12 * 10 * 4},
    {"CapsuleWithoutCylinder", [] { return MakeCapsule(0.5f, 1.0f, 8, 3); }, 8 * 9, 12 * 8 * 3 - 6 * 8},
};
// Three divisions per side give 4 * 4 = 16 vertices and 3 * 3 quads of 6 indices, 54 in all.
const ShapeCase PLANE = {"Plane", [] { return MakePlane(4.0f, 2.0f, 3); }, 16, 54};

std::string CaseName(const ::testing::TestParamInfo<ShapeCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Closed, MeshShapesTest, ::testing::ValuesIn(CLOSED_SHAPES), CaseName);
INSTANTIATE_TEST_SUITE_P(Open, MeshShapesTest, ::testing::Values(PLANE), CaseName);
INSTANTIATE_TEST_SUITE_P(Closed, ClosedShapesTest, ::testing::ValuesIn(CLOSED_SHAPES), CaseName);

TEST(MeshShapes, BoxSpansItsSize)
{
    const Mesh box = MakeBox(glm::vec3(2, 4, 6));
    // Starts far beyond the box on the wrong sides, so the first vertex replaces both limits.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& p : box.positions)
    {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    EXPECT_EQ(low, glm::vec3(-1, -2, -3));
    EXPECT_EQ(high, glm::vec3(1, 2, 3));
    // Flat faces: every vertex normal is an axis.
    for (const glm::vec3& n : box.normals)
        EXPECT_FLOAT_EQ(std::abs(n.x) + std::abs(n.y) + std::abs(n.z), 1.0f);
}

TEST(MeshShapes, SphereAndCapsuleVerticesLieOnTheirSurfaces)
{
    for (const glm::vec3& p : MakeSphere(0.75f, 16, 9).positions)
        EXPECT_NEAR(glm::length(p), 0.75f, 1e-5f);

    // Capsule of radius 0.5 and height 3: every vertex is 0.5 from the segment y in [-1, 1].
    const Mesh capsule = MakeCapsule(0.5f, 3.0f, 12, 5);
    for (std::size_t i = 0; i < capsule.VertexCount(); ++i)
    {
        const glm::vec3 p = capsule.positions[i];
        // Clamping y finds the nearest point of the inner segment: a vertex at the tip, y 1.5, is
        // measured from y 1. The ends are at 1 because half the height, 1.5, less the radius
        // leaves 1.
        const glm::vec3 axisPoint(0.0f, glm::clamp(p.y, -1.0f, 1.0f), 0.0f);
        EXPECT_NEAR(glm::length(p - axisPoint), 0.5f, 1e-5f) << "vertex " << i;
        EXPECT_NEAR(glm::dot(capsule.normals[i], glm::normalize(p - axisPoint)), 1.0f, 1e-4f)
            << "vertex " << i;
    }
}

TEST(MeshShapes, PlaneLiesFlatFacingUp)
{
    const Mesh plane = MakePlane(4.0f, 2.0f, 2);
    for (std::size_t i = 0; i < plane.VertexCount(); ++i)
    {
        EXPECT_EQ(plane.positions[i].y, 0.0f);
        EXPECT_EQ(plane.normals[i], glm::vec3(0, 1, 0));
        // The plane is centred on the origin, so a size of 4 by 2 reaches 2 along x and 1 along z.
        EXPECT_LE(std::abs(plane.positions[i].x), 2.0f);
        EXPECT_LE(std::abs(plane.positions[i].z), 1.0f);
    }
}

TEST(MeshShapes, SmallArgumentsAreRaisedToTheMinimum)
{
    EXPECT_EQ(MakeSphere(1.0f, 1, 1).VertexCount(), MakeSphere(1.0f, 3, 2).VertexCount());
    // Zero divisions are treated as one, which leaves just the four corners.
    EXPECT_EQ(MakePlane(1.0f, 1.0f, 0).VertexCount(), 4u);
}

TEST(Mesh, IsValidNamesWhatIsWrong)
{
    Mesh mesh = MakeBox();
    std::string why;
    // A box has vertices 0 to 23 and 36 indices, so 99 is out of range and sits at index 36. Two
    // more are added to keep whole triangles, so the range is the only thing wrong.
    mesh.indices.push_back(99);
    mesh.indices.push_back(0);
    mesh.indices.push_back(1);
    EXPECT_FALSE(mesh.IsValid(&why));
    EXPECT_NE(why.find("index 36 is 99"), std::string::npos) << why;

    mesh = MakeBox();
    mesh.normals.pop_back();
    EXPECT_FALSE(mesh.IsValid(&why));
    EXPECT_NE(why.find("23 normals"), std::string::npos) << why;

    mesh = MakeBox();
    // Leaves 35 indices, which is not a whole number of triangles.
    mesh.indices.pop_back();
    EXPECT_FALSE(mesh.IsValid(&why));
}

TEST(Mesh, EditsMarkedChangedAndNewContentsMoveTheRevisionOn)
{
    Mesh mesh;
    const auto before = mesh.Revision();
    mesh.MarkChanged();
    EXPECT_EQ(mesh.Revision(), before + 1);

    // A replacement whose own revision equals the current one must still count as a change.
    Mesh other = MakeBox();
    other.MarkChanged();
    ASSERT_EQ(other.Revision(), mesh.Revision());
    // Assignment advances the target's own revision and does not take over the source's. With
    // equal revisions, copying the number would hide the new contents from anyone comparing it.
    mesh = other;
    EXPECT_EQ(mesh.Revision(), before + 2);
    EXPECT_EQ(mesh.VertexCount(), 24u);
    // Assigning from a temporary must advance the revision in the same way.
    mesh = MakeSphere();
    EXPECT_EQ(mesh.Revision(), before + 3);
}
} // namespace
