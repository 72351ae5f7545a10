// Agents of the world's crowd: walking to a destination and stopping, keeping apart, placement
// when spawned or moved, a full crowd, and data that goes away under them.
#include "NavFixture.h"

#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/CrowdAgent.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace
{

// Runs crowd agents on a 20 x 20 floor at 30 frames a second. The world is a member, so it exists
// and is current when SetUp installs the floor; AddNavMeshData is given no world and uses the
// current one.
class NavCrowdTest : public ::testing::Test
{
protected:
    World world;
    HeadlessRunner runner{world, 1.0 / 30.0};
    NavMeshDataInstance floor;

    void SetUp() override { floor = NavMesh::AddNavMeshData(navtest::Bake(Floor20())); }

    static NavMeshGeometry Floor20()
    {
        NavMeshGeometry g;
        g.AddBoxTop({0, -0.5f, 0}, {20, 0, 20});
        return g;
    }
    // The object is moved before the component is added, so the agent starts at this spot and is
    // not seen at the origin first.
    CrowdAgent& Add(const glm::vec3& at)
    {
        SceneObject* object = world.CreateObject("Agent");
        object->GetTransform().SetPosition(at);
        auto* agent = object->AddComponent<CrowdAgent>();
        agent->speed = 3.0f;
        return *agent;
    }
    static glm::vec3 Position(const CrowdAgent& agent) { return agent.GetTransform().Position(); }
    // Distance on the ground plane only: the mesh lies slightly above the floor, and that height
    // must not count as an error.
    static float Flat(const glm::vec3& a, const glm::vec3& b)
    {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }
};

TEST_F(NavCrowdTest, AnAgentWalksToItsDestinationAndStops)
{
    CrowdAgent& agent = Add({2, 0, 10});
    ASSERT_TRUE(agent.SetDestination({16, 0, 10}));
    // A crowd path is worked out in later frames, yet hasPath is already true while it is pending.
    // Waiting code must therefore not take hasPath to mean that the route is known.
    EXPECT_TRUE(agent.hasPath());
    EXPECT_TRUE(agent.pathPending());
    EXPECT_FALSE(agent.HasReachedDestination());

    runner.Run(30); // one second at 3 units a second at most
    EXPECT_FALSE(agent.pathPending());
    EXPECT_GT(Position(agent).x, 3.5f);
    // The start at x = 2 plus 3 units gives 5. The lower bound of 3.5 asks for only half of that,
    // which leaves time to get the path and gain speed.
    EXPECT_LE(Position(agent).x, 5.0f + 0.01f);
    EXPECT_NEAR(agent.remainingDistance(), 16.0f - Position(agent).x, 0.2f);
    EXPECT_GT(glm::length(agent.velocity()), 1.0f);

    ASSERT_TRUE(runner.RunUntil([&] { return agent.HasReachedDestination(); }, 300));
    EXPECT_LE(Flat(Position(agent), {16, 0, 10}), CrowdAgent::ARRIVAL_TOLERANCE + 0.01f);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
}

TEST_F(NavCrowdTest, AStoppingDistanceHaltsTheAgentShortOfTheDestination)
{
    CrowdAgent& agent = Add({2, 0, 10});
    agent.stoppingDistance = 2.0f;
    agent.SetDestination({12, 0, 10});
    ASSERT_TRUE(runner.RunUntil([&] { return agent.HasReachedDestination(); }, 300));
    const float left = Flat(Position(agent), {12, 0, 10});
    EXPECT_LE(left, 2.0f + 0.01f);
    // The lower bound shows that the agent halts near the edge of its stopping distance and
    // doesn't roll on towards the destination.
    EXPECT_GT(left, 1.5f);
}

TEST_F(NavCrowdTest, AgentsWalkingHeadOnPassWithoutOverlapping)
{
    std::vector<CrowdAgent*> agents;
    for (int i = 0; i < 4; ++i)
    {
        agents.push_back(&Add({3, 0, 7.0f + 1.5f * i}));
        agents.push_back(&Add({17, 0, 7.0f + 1.5f * i}));
    }
    for (std::size_t i = 0; i < agents.size(); ++i)
    {
        const glm::vec3 from = Position(*agents[i]);
        // Mirrors x about the middle of the floor: 3 becomes 17 and 17 becomes 3. The two agents
        // of a row thus swap places and must meet on the way.
        agents[i]->SetDestination({20.0f - from.x, 0, from.z});
    }
    float closest = 100.0f;
    // The condition also does the measuring: each call compares all 28 pairs of the 8 agents, so
    // distances are sampled only when RunUntil calls it.
    auto allArrived = [&]
    {
        for (std::size_t a = 0; a < agents.size(); ++a)
            for (std::size_t b = a + 1; b < agents.size(); ++b)
                closest = std::min(closest, Flat(Position(*agents[a]), Position(*agents[b])));
        return std::all_of(agents.begin(), agents.end(),
                           [](CrowdAgent* c) { return c->HasReachedDestination(); });
    };
    EXPECT_TRUE(runner.RunUntil(allArrived, 900));

    // Two radii of 0.5 apart, give or take the crowd's soft separation.
    EXPECT_GT(closest, 0.8f);
}

TEST_F(NavCrowdTest, AnAgentMovedByOtherCodeIsPlacedWhereItWasPutAndOffTheMeshItStands)
{
    CrowdAgent& agent = Add({-50, 0, -50}); // parked off the mesh, as a pool parks its objects
    runner.Run(1);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({10, 0, 10}));
    EXPECT_EQ(NavCrowd::Of(world).PlacedAgentCount(), 0);

    agent.Warp({4, 0, 4}); // spawned: the destination given before is kept
    runner.Run(1);
    EXPECT_TRUE(agent.isOnNavMesh());
    // One frame of walking covers at most 3 / 30 = 0.1, so the agent must still be close to where
    // it was put.
    EXPECT_LT(Flat(Position(agent), {4, 0, 4}), 0.2f);
    EXPECT_TRUE(runner.RunUntil([&] { return agent.HasReachedDestination(); }, 300));
    EXPECT_LT(Flat(Position(agent), {10, 0, 10}), 0.2f);
}

TEST_F(NavCrowdTest, AFullCrowdWarnsOnceAndPlacesTheNextAgentWhenOneLeaves)
{
    NavCrowd::Of(world).SetCapacity(2);
    LogCapture log;
    CrowdAgent& a = Add({2, 0, 2});
    Add({4, 0, 2});
    CrowdAgent& c = Add({6, 0, 2});
    Add({8, 0, 2});
    // Two agents are left without a place for two frames, and still only one warning may be
    // logged.
    runner.Run(2);
    EXPECT_EQ(NavCrowd::Of(world).PlacedAgentCount(), 2);
    EXPECT_FALSE(c.isOnNavMesh());
    EXPECT_EQ(log.Count(LogLevel::Warning, "the crowd is full"), 1);

    a.GetSceneObject().SetActive(false);
    runner.Run(1);
    EXPECT_TRUE(c.isOnNavMesh());
    // The inactive agent is no longer counted, while the fourth is counted even though it has no
    // place.
    EXPECT_EQ(NavCrowd::Of(world).AgentCount(), 3);
}

TEST_F(NavCrowdTest, RemovedDataLeavesTheAgentsStandingUntilNewDataIsInstalled)
{
    CrowdAgent& agent = Add({2, 0, 10});
    agent.SetDestination({18, 0, 10});
    runner.Run(10);
    NavMesh::RemoveNavMeshData(floor);
    runner.Run(1);
    // Taken one frame after the removal, so that the crowd has had a frame to react before
    // standing still is measured.
    const glm::vec3 stood = Position(agent);
    runner.Run(10);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_EQ(Position(agent), stood);

    NavMesh::AddNavMeshData(navtest::Bake(Floor20()));
    // No new destination is given: the one set before the removal has to survive it.
    EXPECT_TRUE(runner.RunUntil([&] { return agent.HasReachedDestination(); }, 300));
    EXPECT_LT(Flat(Position(agent), {18, 0, 10}), 0.2f);
}

} // namespace
