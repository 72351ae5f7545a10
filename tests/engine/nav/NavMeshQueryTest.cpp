// Sampling positions and finding paths over installed data.
#include "NavFixture.h"

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"

using namespace engine;

namespace
{

class NavMeshQuery : public ::testing::Test
{
protected:
    World world;

    // The calls into NavMesh are static and take no world. Installing twice in one test adds a
    // second data set beside the first, and the case with no data holds only if nothing installed
    // by an earlier test is left.
    void Install(const NavMeshGeometry& geometry) { NavMesh::AddNavMeshData(navtest::Bake(geometry)); }
};

TEST_F(NavMeshQuery, SamplePositionFindsTheFloorBelow)
{
    Install(navtest::Floor());
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({5, 1, 5}, hit, 2.0f));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.x, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.position.z, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.position.y, 0.0f, navtest::HEIGHT_TOLERANCE);
    // The query point is one unit above the floor, so the reported distance is the vertical gap to
    // the mesh height that was found, not to the ideal height of zero.
    EXPECT_NEAR(hit.distance, 1.0f - hit.position.y, 1e-3f);
}

TEST_F(NavMeshQuery, SamplePositionOffTheMeshHitsOnlyWithinMaxDistance)
{
    Install(navtest::Floor());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 15}, hit, 2.0f));
    EXPECT_FALSE(hit.hit);
    // The corner of the mesh is inside the search box but outside the sphere.
    EXPECT_FALSE(NavMesh::SamplePosition({12, 0, 12}, hit, 3.5f));
    // The floor ends at z = 10, five units from the query, and the mesh stops a margin before
    // that. A reach of 2 falls short, while 7 covers the five units and the margin.
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0, 15}, hit, 7.0f));
    EXPECT_NEAR(hit.position.x, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.position.z, 10.0f - navtest::MARGIN, navtest::MARGIN_TOLERANCE);
    EXPECT_NEAR(hit.distance, glm::distance(hit.position, glm::vec3(5, 0, 15)), 1e-4f);
}

TEST_F(NavMeshQuery, SamplePositionPicksTheNearestOfSeveralDataSets)
{
    Install(navtest::Floor());
    NavMeshGeometry high;
    high.AddBoxTop({0, 2.5f, 0}, {10, 3, 10});
    Install(high);
    NavMeshHit hit;
    // Both surfaces are within the reach of 3, so distance has to decide. From 2.4 the box top at
    // 3 is 0.6 away and the floor 2.4 away; from 0.4 below, the floor is 0.4 away and the top 2.6.
    ASSERT_TRUE(NavMesh::SamplePosition({5, 2.4f, 5}, hit, 3.0f));
    EXPECT_NEAR(hit.position.y, 3.0f, navtest::HEIGHT_TOLERANCE);
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0.4f, 5}, hit, 3.0f));
    EXPECT_NEAR(hit.position.y, 0.0f, navtest::HEIGHT_TOLERANCE);
}

TEST_F(NavMeshQuery, SamplePositionNeedsAPositiveDistance)
{
    Install(navtest::Floor());
    NavMeshHit hit;
    // The point lies on the floor itself, so the refusal comes from the distance and not from a
    // lack of mesh nearby.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, 0.0f));
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, -1.0f));
}

TEST_F(NavMeshQuery, OpenFloorPathIsTheStraightLine)
{
    Install(navtest::Floor());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {9, 0, 8}, path));
    EXPECT_TRUE(path.complete);
    // Two corners are just the start and the end. Any extra corner would mean the route still
    // bends where nothing blocks it.
    ASSERT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(path.corners.front().x, 1.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().x, 9.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().z, 8.0f, 1e-3f);
}

TEST_F(NavMeshQuery, PathAroundAWallIsLongerThanTheStraightLineAndComplete)
{
    Install(navtest::FloorWithWall());
    const glm::vec3 from(3, 0, 2), to(17, 0, 2);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, path));
    EXPECT_TRUE(path.complete);
    // Start, end and at least one bend, since the wall stands between the two points.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.back().x, to.x, 1e-3f);
    EXPECT_NEAR(path.corners.back().z, to.z, 1e-3f);
    // Through the gap beyond z = 8: about 8.5 up to the wall's corner, 4 along, 8.5 back down.
    EXPECT_GT(navtest::PathLength(path.corners), glm::distance(from, to) + 5.0f);
    // The wall's x range, slightly widened, may hold corners only beyond z = 8, where the gap is.
    // The length check above backs this up: the direct line is 14, so the route has to exceed 19.
    for (const glm::vec3& corner : path.corners)
    {
        if (corner.x > 8.5f && corner.x < 11.5f)
        {
            EXPECT_GT(corner.z, 8.0f);
        }
    }
}

TEST_F(NavMeshQuery, PathToAnUnreachableIslandEndsAtTheNearestReachablePoint)
{
    Install(navtest::FloorAndIsland());
    NavMeshPath path;
    // The return value tells that a route was found, and the complete flag tells whether it
    // reaches the target. A partial route therefore returns true with the flag false.
    ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 2}, {16, 0, 2}, path));
    EXPECT_FALSE(path.complete);
    ASSERT_FALSE(path.corners.empty());
    EXPECT_NEAR(path.corners.back().x, 10.0f - navtest::MARGIN,
                navtest::MARGIN_TOLERANCE); // the floor's +x edge
    EXPECT_NEAR(path.corners.back().z, 2.0f, 0.35f);
}

TEST_F(NavMeshQuery, PathToATargetOffTheMeshEndsNearestToIt)
{
    Install(navtest::Floor());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 2}, {3, 0, 30}, path));
    EXPECT_FALSE(path.complete);
    ASSERT_FALSE(path.corners.empty());
    // The target is far out in z but within the floor's x range, so the closest mesh point keeps x
    // = 3 and takes z from the edge.
    EXPECT_NEAR(path.corners.back().x, 3.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().z, 10.0f - navtest::MARGIN, navtest::MARGIN_TOLERANCE);
}

TEST_F(NavMeshQuery, TargetWithinTheEdgeMarginCountsAsReached)
{
    Install(navtest::Floor());
    NavMeshPath path;
    // The mesh ends a margin short of the floor's edge, so a target 0.2 inside that edge may miss
    // the mesh by a little and must still count as reached. Half a unit past the edge must not.
    ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 5}, {5, 0, 9.8f}, path)); // on the floor, by its edge
    EXPECT_TRUE(path.complete);
    ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 5}, {5, 0, 10.5f}, path)); // beyond the floor
    EXPECT_FALSE(path.complete);
}

TEST_F(NavMeshQuery, PathFromOffTheMeshFails)
{
    Install(navtest::Floor());
    NavMeshPath path;
    // The path starts with stale contents so that the checks below prove a failed call empties the
    // corners and resets the flag.
    path.corners.push_back({1, 2, 3});
    path.complete = true;
    EXPECT_FALSE(NavMesh::CalculatePath({5, 0, 30}, {5, 0, 5}, path));
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(path.complete);
}

TEST_F(NavMeshQuery, NoDataMeansNoPath)
{
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({1, 0, 1}, {9, 0, 9}, path));
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, 10.0f));
}

} // namespace
