// An agent walking the installed mesh: following paths, stopping, and relative moves.
#include "NavFixture.h"

#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"

using namespace engine;

namespace
{

// Runs a single agent in steps of 0.1 s. Each test calls Place first, since it picks the level and
// sets the agent pointer that Position() reads.
class NavMeshAgentTest : public ::testing::Test
{
protected:
    World world;
    HeadlessRunner runner{world, 0.1};
    NavMeshAgent* agent = nullptr;

    NavMeshAgent& Place(const NavMeshGeometry& geometry, const glm::vec3& at)
    {
        NavMesh::AddNavMeshData(navtest::Bake(geometry));
        SceneObject* object = world.CreateObject("Agent");
        object->GetTransform().SetPosition(at);
        agent = object->AddComponent<NavMeshAgent>();
        // Two units a second are 0.2 a frame, the figure behind the frame counts and distances
        // expected below.
        agent->speed = 2.0f;
        return *agent;
    }
    glm::vec3 Position() const { return agent->GetTransform().Position(); }
};

TEST_F(NavMeshAgentTest, WalksToTheDestinationAtItsSpeedAndDropsThePath)
{
    NavMeshAgent& a = Place(navtest::Floor(), {1, 0, 5});
    ASSERT_TRUE(a.SetDestination({9, 0, 5}));
    EXPECT_TRUE(a.hasPath());
    // The path is ready as soon as SetDestination returns; no frame has to run first.
    EXPECT_FALSE(a.pathPending());
    EXPECT_NEAR(a.remainingDistance(), 8.0f, 0.3f);

    runner.Run(10); // one second at 2 units per second
    EXPECT_NEAR(Position().x, 3.0f, 0.05f);
    EXPECT_NEAR(glm::length(a.velocity()), 2.0f, 1e-3f);
    EXPECT_NEAR(a.remainingDistance(), 6.0f, 0.3f);

    // 40 frames are enough for 8 units and only 6 are left, so the agent must stop exactly at the
    // end and not overshoot.
    runner.Run(40);
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), 0.0f);
    EXPECT_EQ(a.velocity(), glm::vec3(0.0f));
    EXPECT_NEAR(Position().x, 9.0f, 1e-3f);
    EXPECT_NEAR(Position().z, 5.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, WalksAroundAWallNotThroughIt)
{
    NavMeshAgent& a = Place(navtest::FloorWithWall(), {3, 0, 2});
    ASSERT_TRUE(a.SetDestination({17, 0, 2}));
    // Set after the path was made, so the speed has to be read while walking. At 0.5 a frame the
    // agent can't skip the 3 unit band checked below, and the detour of roughly 21 units fits well
    // into 100 frames.
    a.speed = 5.0f;
    for (int frame = 0; frame < 100 && a.hasPath(); ++frame)
    {
        runner.Run(1);
        const glm::vec3 p = Position();
        if (p.x > 8.5f && p.x < 11.5f)
        {
            EXPECT_GT(p.z, 8.0f) << "frame " << frame;
        }
    }
    EXPECT_FALSE(a.hasPath());
    EXPECT_NEAR(Position().x, 17.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, HaltsAtTheStoppingDistanceKeepingItsPath)
{
    NavMeshAgent& a = Place(navtest::Floor(), {1, 0, 5});
    a.stoppingDistance = 1.5f;
    ASSERT_TRUE(a.SetDestination({9, 0, 5}));
    // The agent walks 8 - 1.5 = 6.5 units, about 33 frames, and spends the rest standing. Unlike
    // an arrival at the end point, this halt leaves the path in place.
    runner.Run(60);
    EXPECT_TRUE(a.hasPath());
    EXPECT_NEAR(a.remainingDistance(), 1.5f, 1e-3f);
    EXPECT_EQ(a.velocity(), glm::vec3(0.0f));
}

TEST_F(NavMeshAgentTest, StoppedAgentKeepsItsPathButStays)
{
    NavMeshAgent& a = Place(navtest::Floor(), {1, 0, 5});
    ASSERT_TRUE(a.SetDestination({9, 0, 5}));
    a.isStopped = true;
    runner.Run(5);
    EXPECT_TRUE(a.hasPath());
    EXPECT_NEAR(Position().x, 1.0f, 1e-6f);
    EXPECT_EQ(a.velocity(), glm::vec3(0.0f));
    a.isStopped = false;
    runner.Run(5);
    // Five frames at 0.2 give one unit from x = 1, so the time spent stopped is not made up.
    EXPECT_NEAR(Position().x, 2.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, UnreachableDestinationLeadsToTheNearestPoint)
{
    NavMeshAgent& a = Place(navtest::FloorAndIsland(), {5, 0, 2});
    // The island can't be reached, but the call succeeds with a partial path. Callers have to look
    // at path().complete to tell the difference; destination() keeps the point that was asked for.
    ASSERT_TRUE(a.SetDestination({16, 0, 2}));
    EXPECT_FALSE(a.path().complete);
    EXPECT_EQ(a.destination(), glm::vec3(16, 0, 2));
    runner.Run(50);
    EXPECT_FALSE(a.hasPath());
    EXPECT_NEAR(Position().x, 10.0f - navtest::MARGIN, navtest::MARGIN_TOLERANCE);
}

TEST_F(NavMeshAgentTest, OffTheMeshItGetsNoPathAndCannotMove)
{
    NavMeshAgent& a = Place(navtest::Floor(), {5, 0, 30});
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_FALSE(a.SetDestination({5, 0, 5}));
    EXPECT_FALSE(a.hasPath());
    EXPECT_FALSE(a.Move({0, 0, -1}));
    runner.Run(3);
    EXPECT_EQ(Position(), glm::vec3(5, 0, 30));
}

TEST_F(NavMeshAgentTest, RelativeMoveSlidesAlongTheEdge)
{
    NavMeshAgent& a = Place(navtest::Floor(), {5, 0, 5});
    EXPECT_TRUE(a.isOnNavMesh());
    ASSERT_TRUE(a.Move({1, 0, 0}));
    EXPECT_NEAR(Position().x, 6.0f, 1e-3f);
    EXPECT_NEAR(Position().y, 0.0f, navtest::HEIGHT_TOLERANCE);
    // Asks for x = 8 and z = 15. Only z is cut off at the mesh edge, near 9.1, while x gets its
    // full 2 units. Move acts at once, without a frame, and doesn't count as velocity.
    ASSERT_TRUE(a.Move({2, 0, 10})); // mostly over the edge
    EXPECT_NEAR(Position().z, 10.0f - navtest::MARGIN, navtest::MARGIN_TOLERANCE);
    EXPECT_NEAR(Position().x, 8.0f, 1e-3f);
    EXPECT_EQ(a.velocity(), glm::vec3(0.0f));
}

TEST_F(NavMeshAgentTest, DestinationWhereItStandsMeansArrived)
{
    NavMeshAgent& a = Place(navtest::Floor(), {5, 0, 5});
    const glm::vec3 here = Position();
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(here, hit, 1.0f));
    // Puts the agent exactly on the mesh point, so that no height difference is left to walk.
    a.GetTransform().SetPosition(hit.position);
    EXPECT_TRUE(a.SetDestination(hit.position));
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), 0.0f);
}

} // namespace
