/*
 * Checks how a chain of carried nodes grows at the front, follows the player, pulses on a pickup
 * and loses nodes to obstacles, all in a headless world. The fixture links a player to a stack
 * manager; loose nodes are put on the track and either touched by running or attached by direct
 * calls. The tests then move the player, hit a node or script a finger, run frames and read back
 * places, states and order. Removals are noted through a global pointer into the running fixture,
 * so it is valid only between SetUp and TearDown.
 */
#include "Modules/ForwardStack-Module/ForwardStackController.h"
#include "Modules/ForwardStack-Module/ForwardStackLayers.h"
#include "Modules/ForwardStack-Module/Node.h"
#include "Modules/ForwardStack-Module/StackManager.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Tarvix::Tech;
namespace Layers = Tarvix::Tech::ForwardStackLayers;

namespace
{
// Remembers the order in which nodes are knocked off.
std::vector<const INode*>* g_ChainThrowOrder = nullptr;

// Stands in for a plain node wherever the fixture makes one, so that a test can compare the order
// of removal with the order of the chain.
class ChainRecordingNode : public Node
{
public:
    void RemoveNodeAfterHit() override
    {
        // Noted before the base class acts on the node. The null check keeps removals outside a
        // running test from writing to a list that is gone.
        if (g_ChainThrowOrder)
            g_ChainThrowOrder->push_back(this);
        Node::RemoveNodeAfterHit();
    }
};

// The player stands still by default, so nodes move only when a test sets a speed, moves the
// player or calls the stack.
class NodeChainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list belongs to this fixture object, and gtest makes a new one for each test, so the
        // pointer has to be set anew here.
        g_ChainThrowOrder = &thrown;
        // The width matters to the steering test, which turns finger pixels into a share of 540.
        engine::Screen::SetSize(540, 960);
        engine::SceneObject* playerObject = world.CreateObject("Player");
        player = playerObject->AddComponent<ForwardStackController>();
        player->m_ForwardSpeed = 0.0f; // tests that run set it
        auto* trigger = playerObject->AddComponent<engine::SphereCollider>();
        trigger->isTrigger = true;
        stack = world.CreateObject("Stack")->AddComponent<StackManager>();
        stack->m_DistanceBetweenNodes = DISTANCE;
        // The player holds only a weak reference; the world owns the stack's object.
        player->m_StackManager = engine::WeakOf(stack);
    }
    void TearDown() override { g_ChainThrowOrder = nullptr; }

    // Makes a loose node that can be touched: free layer, trigger collider, and a child object as
    // its model. The pulse test reads the scale of that child, not of the node itself. Tests that
    // attach the node by hand run one frame first.
    ChainRecordingNode* FreeNode(const glm::vec3& at)
    {
        engine::SceneObject* object = world.CreateObject("Node");
        object->SetLayer(Layers::FREE_NODE);
        object->GetTransform().SetPosition(at);
        auto* node = object->AddComponent<ChainRecordingNode>();
        node->m_TweenModel = world.CreateObject("Model", object)->Handle();
        object->AddComponent<engine::SphereCollider>()->isTrigger = true;
        return node;
    }

    // The player carries a first node, with `more` nodes in front of it, each in its place.
    std::vector<ChainRecordingNode*> Chain(int more)
    {
        // Far ahead of the standing player, so the attach call below collects it and not a touch.
        std::vector<ChainRecordingNode*> nodes{FreeNode({0, 0, 50})};
        runner.Run(1);
        stack->AttachFirstNode(*nodes[0], player->GetTransform());
        for (int i = 0; i < more; ++i)
        {
            // Each further node waits 10 units beyond the last one: 60, 70, 80 and so on.
            nodes.push_back(FreeNode({0, 0, 60.0f + 10.0f * i}));
            runner.Run(1);
            stack->AttachInFront(*nodes.back(), Layers::CARRIED_NODE, 1.0f);
        }
        // The first node is left out because it hangs on the player as IS_HEAD and does not go to
        // MOVE. With no further nodes the condition holds at once.
        runner.RunUntil(
            [&]
            {
                for (std::size_t i = 1; i < nodes.size(); ++i)
                    if (nodes[i]->m_CurretNodeState != INode::NodeState::MOVE)
                        return false;
                return true;
            },
            120);
        // Reaching MOVE is not yet being in place; half a second more lets the followers settle at
        // their distance.
        runner.Run(30);
        return nodes;
    }

    // A trigger box only half a unit deep along the track. What it does to a node depends on the
    // layer alone.
    engine::SceneObject* Obstacle(const glm::vec3& at, int layer)
    {
        engine::SceneObject* object = world.CreateObject("Obstacle");
        object->SetLayer(layer);
        object->GetTransform().SetPosition(at);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {1.0f, 2.0f, 0.5f};
        return object;
    }

    // Three carried nodes run straight into an obstacle on `layer`.
    void ExpectChainLostTo(int layer, bool destroyed)
    {
        // With nodes 2 apart the front one is about 4 units ahead of the first, so it reaches the
        // obstacle at 12 before the others.
        std::vector<ChainRecordingNode*> nodes = Chain(2);
        // Weak handles are taken while the nodes still exist; after a killer obstacle the plain
        // pointers may no longer be followed.
        std::vector<engine::Weak<engine::SceneObject>> objects;
        for (ChainRecordingNode* n : nodes)
            objects.push_back(n->GetSceneObject().Handle());
        Obstacle({0, 0, 12}, layer);
        int emptied = 0;
        std::vector<int> lost;
        // Folds both arguments into one number: the count if the destroyed flag is the expected
        // one, otherwise -1. A list of 1, 1, 1 therefore proves three single losses of the right
        // kind.
        stack->OnChainEmptied.Add([&] { ++emptied; });
        stack->OnNodesLost.Add([&](int count, bool killed, glm::vec3)
                               { lost.push_back(killed == destroyed ? count : -1); });
        engine::LogCapture log;
        player->m_ForwardSpeed = 5.0f;
        // 300 frames at 5 units a second are 25 units, enough to bring all three nodes to the
        // obstacle at 12. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(runner.RunUntil([&] { return emptied > 0; }, 300));

        EXPECT_EQ(lost, (std::vector<int>{1, 1, 1})) << "the front meets it first, then each node behind";
        EXPECT_EQ(emptied, 1);
        EXPECT_EQ(stack->Count(), 0);
        EXPECT_EQ(stack->HeadNodeInStack(), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "GAME OVER"), 1);
        // The handles are looked at one frame after the chain ended, when destroyed objects are
        // gone.
        runner.Run(1);
        for (const auto& object : objects)
            EXPECT_EQ(!object, destroyed);
        // Front first, the reverse of the order in which they joined.
        if (!destroyed)
            EXPECT_EQ(thrown, (std::vector<const INode*>{nodes[2], nodes[1], nodes[0]}));
    }

    // The carried nodes from the player outwards, as plain pointers that can be compared with a
    // list of expected ones.
    std::vector<INode*> Carried() const
    {
        std::vector<INode*> out;
        for (const auto& n : stack->CollectedNodes())
            out.push_back(n.Get());
        return out;
    }

    static constexpr float DISTANCE = 2.0f;
    // Filled by ChainRecordingNode through the global pointer, in order of removal.
    std::vector<const INode*> thrown;
    engine::World world;
    engine::HeadlessRunner runner{world};
    ForwardStackController* player = nullptr;
    StackManager* stack = nullptr;
};
} // namespace

// Joins by real touches, without the attach calls that Chain uses.
TEST_F(NodeChainTest, NodesTouchedJoinAtTheFrontOneNodeDistanceAheadWithALowerLerpSpeed)
{
    // The player collects the first node itself; the carried node collects the ones further on.
    ChainRecordingNode* first = FreeNode({0, 0, 1.5f});
    ChainRecordingNode* second = FreeNode({0, 0, 6.0f});
    ChainRecordingNode* third = FreeNode({0, 0, 11.0f});
    player->m_ForwardSpeed = 5.0f;
    runner.Run(1);
    // At 5 units a second, 240 frames cover 20 units, well past the last node at 11.
    ASSERT_TRUE(runner.RunUntil([&] { return stack->Count() == 3; }, 240));

    EXPECT_EQ(Carried(), (std::vector<INode*>{first, second, third}));
    EXPECT_EQ(stack->HeadNodeInStack(), third);
    EXPECT_EQ(first->m_CurretNodeState, INode::NodeState::IS_HEAD);
    // Only the first node is a child of the player with a fixed local place; each later one
    // follows the node behind it, which it knows as its HeadNode.
    EXPECT_EQ(first->GetTransform().Parent(), &player->GetTransform());
    EXPECT_EQ(first->GetTransform().LocalPosition(), stack->HeadNodePositionAsChild);
    EXPECT_EQ(second->HeadNode(), &first->GetTransform());
    EXPECT_EQ(third->HeadNode(), &second->GetTransform());
    // One less for each place along the chain: 39 for the second node, 39 - 1 = 38 for the third.
    EXPECT_FLOAT_EQ(second->LerpSpeed, 39.0f);
    EXPECT_FLOAT_EQ(third->LerpSpeed, 38.0f);
    for (INode* n : Carried())
    {
        EXPECT_FALSE(n->AvaiableForPickup());
        EXPECT_EQ(n->GetSceneObject().Layer(), Layers::CARRIED_NODE);
    }

    runner.Run(20);
    EXPECT_EQ(third->m_CurretNodeState, INode::NodeState::MOVE);
    EXPECT_NEAR(second->GetTransform().Position().z - first->GetTransform().Position().z, DISTANCE, 0.2f);
    EXPECT_NEAR(third->GetTransform().Position().z - second->GetTransform().Position().z, DISTANCE, 0.2f);
}

TEST_F(NodeChainTest, LerpSpeedFallsByOneAlongTheChainWithAFloorOnlyForNodesCollectedByNodes)
{
    struct Case
    {
        float frontLerp;
        float floor;
        float expected;
    };
    // The new speed is the front node's less one, but not below the floor: 40 gives 39, while 1.5
    // would give 0.5 and is raised to 1. The last case has a floor too low to matter, so 0 goes on
    // to -1.
    const Case cases[] = {{40.0f, 1.0f, 39.0f}, {1.5f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {0.0f, -1e9f, -1.0f}};
    for (const Case& c : cases)
    {
        std::vector<ChainRecordingNode*> nodes = Chain(0);
        nodes[0]->LerpSpeed = c.frontLerp;
        ChainRecordingNode* next = FreeNode({0, 0, 30});
        runner.Run(1);
        stack->AttachInFront(*next, Layers::CARRIED_NODE, c.floor);
        EXPECT_FLOAT_EQ(next->LerpSpeed, c.expected) << "front " << c.frontLerp << ", floor " << c.floor;
        // Empties the stack from the first node on, so that the next case can attach a first node
        // again.
        stack->KillUptoThis(*nodes[0]);
        runner.Run(1);
    }
}

TEST_F(NodeChainTest, TheSidewaysLagGrowsAlongTheChain)
{
    std::vector<ChainRecordingNode*> nodes = Chain(5);
    // The jump to the side is made in one step, so that the followers have a gap to close.
    player->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    runner.Run(3);
    // Starts at 1 because the first node is the player's child and moves across with it at once.
    for (std::size_t i = 1; i + 1 < nodes.size(); ++i)
        EXPECT_GT(nodes[i]->GetTransform().Position().x, nodes[i + 1]->GetTransform().Position().x)
            << "node " << i << " should lead node " << i + 1 << " toward the player's side";
    // Even the last node has started to move over after three frames, and has not yet arrived.
    EXPECT_GT(nodes.back()->GetTransform().Position().x, 0.0f);
    EXPECT_LT(nodes.back()->GetTransform().Position().x, 2.0f);

    runner.Run(120);
    for (ChainRecordingNode* n : nodes)
        EXPECT_NEAR(n->GetTransform().Position().x, 2.0f, 0.01f);
}

TEST_F(NodeChainTest, AHitOnAMiddleNodeKnocksOffItAndEveryNodeInFrontFrontFirst)
{
    std::vector<ChainRecordingNode*> nodes = Chain(4); // five nodes
    // Read before the hit, since the node is thrown away from this place.
    const float hitZ = nodes[2]->GetTransform().Position().z;
    int lostCount = 0;
    glm::vec3 hitAt{0.0f};
    stack->OnNodesLost.Add(
        [&](int count, bool destroyed, glm::vec3 where)
        {
            // A destroying report would add 100, so a sum of 3 means three nodes knocked off and
            // none destroyed.
            lostCount += destroyed ? 100 : count;
            hitAt = where;
        });
    // The hit node itself is included, and the removal runs from the front back to it: 4, 3, 2.
    stack->RemoveAllUptoThis(*nodes[2]);

    EXPECT_EQ(thrown, (std::vector<const INode*>{nodes[4], nodes[3], nodes[2]}));
    EXPECT_EQ(lostCount, 3);
    EXPECT_FLOAT_EQ(hitAt.z, hitZ) << "told where the hit node was";
    EXPECT_EQ(Carried(), (std::vector<INode*>{nodes[0], nodes[1]}));
    EXPECT_EQ(stack->HeadNodeInStack(), nodes[1]);
    for (int i = 2; i < 5; ++i)
    {
        EXPECT_EQ(nodes[i]->m_CurretNodeState, INode::NodeState::HIT_DEBUFF);
        EXPECT_FALSE(nodes[i]->AvaiableForPickup()) << "nothing collects a node in flight";
        EXPECT_EQ(nodes[i]->GetSceneObject().Layer(), Layers::FREE_NODE);
    }

    // The extra 0.05 s are three frames, so the throw is over whatever the rounding of the last
    // step.
    runner.RunSeconds(Node::THROW_SECONDS + 0.05);
    const glm::vec3 landed = nodes[2]->GetTransform().Position();
    EXPECT_EQ(nodes[2]->m_CurretNodeState, INode::NodeState::IDLE);
    EXPECT_TRUE(nodes[2]->AvaiableForPickup());
    // The landing place is checked as a range: 20 to 24 units further on and, sideways, a whole
    // number from -3 to 2.
    EXPECT_GE(landed.z - hitZ, 20.0f - 0.01f);
    EXPECT_LE(landed.z - hitZ, 24.0f + 0.01f);
    EXPECT_GE(landed.x, -3.0f);
    EXPECT_LE(landed.x, 2.0f);
    EXPECT_FLOAT_EQ(landed.x, std::round(landed.x));
    EXPECT_NEAR(landed.y, 0.0f, 1e-3f);
}

TEST_F(NodeChainTest, RunningIntoANormalObstacleKnocksTheNodesOffOneByOneAndTheLastOneEndsTheChain)
{
    ExpectChainLostTo(Layers::NORMAL_OBSTACLE, false);
}

TEST_F(NodeChainTest, RunningIntoAKillerObstacleDestroysTheNodesOneByOneAndTheLastOneEndsTheChain)
{
    ExpectChainLostTo(Layers::KILLER_OBSTACLE, true);
}

TEST_F(NodeChainTest, ANodeInFlightCollectsNothingAndAFreeNodeCollectsNothing)
{
    std::vector<ChainRecordingNode*> nodes = Chain(1);
    for (ChainRecordingNode* n : nodes)
    {
        // Equal minimum and maximum leave one possible landing place: the middle of the track, 22
        // units on.
        n->m_ThrowMinX = n->m_ThrowMaxX = 0;
        n->m_ThrowMinDistance = n->m_ThrowMaxDistance = 22;
    }
    const float z = nodes[1]->GetTransform().Position().z;
    // Waits exactly where the thrown node will come down, so the two overlap after the landing.
    ChainRecordingNode* waiting = FreeNode({0, 0, z + 22.0f});
    runner.Run(1);
    stack->RemoveAllUptoThis(*nodes[1]);
    runner.RunSeconds(1.0);

    EXPECT_EQ(Carried(), (std::vector<INode*>{nodes[0]}));
    EXPECT_EQ(waiting->m_CurretNodeState, INode::NodeState::IDLE);
    EXPECT_TRUE(waiting->AvaiableForPickup());
    EXPECT_TRUE(nodes[1]->AvaiableForPickup());
    // Confirms that they really lie on one another; without this the checks above could pass
    // because they never met.
    EXPECT_NEAR(glm::distance(nodes[1]->GetTransform().Position(), waiting->GetTransform().Position()), 0.0f,
                0.01f);
}

TEST_F(NodeChainTest, TheFingerSteersSidewaysOnlyWhileItMovesAndForwardMotionNeverStops)
{
    Chain(0);
    player->m_ForwardSpeed = 5.0f;
    engine::ScriptedFingers fingers(world);
    // The finger goes down in the next frame, moves 10 pixels in each of frames 2 to 6 from now,
    // and lifts in frame 7 without moving. The eight frames run below cover all of it.
    const int finger = fingers.Press(engine::ScriptTime::Next(), {270, 700});
    for (int i = 1; i <= 5; ++i)
        fingers.MoveTo(engine::ScriptTime::Frame(engine::Time::FrameCount() + 1 + i), finger,
                       {270.0f + 10.0f * i, 700});
    fingers.Release(engine::ScriptTime::Frame(engine::Time::FrameCount() + 7), finger);
    runner.Run(8);
    const glm::vec3 lifted = player->GetTransform().Position();
    // Five moves of 10 pixels are 50 of the screen's 540, and that share is multiplied by the
    // sideways speed.
    EXPECT_NEAR(lifted.x, 5 * 10.0f / 540.0f * player->m_SidewaysSpeed, 1e-3f);
    EXPECT_FALSE(player->IsTouching());

    runner.Run(30);
    const glm::vec3 later = player->GetTransform().Position();
    EXPECT_FLOAT_EQ(later.x, lifted.x);
    // 30 frames at 60 a second are half a second, so 2.5 units at speed 5.
    EXPECT_NEAR(later.z - lifted.z, 30.0f / 60.0f * 5.0f, 1e-3f);
}

TEST_F(NodeChainTest, APickupPulsesFromTheNewFrontNodeBackToThePlayerOneNodeAtATime)
{
    std::vector<ChainRecordingNode*> nodes = Chain(3);
    runner.RunSeconds(1.0); // the pulses of building the chain are over
    ChainRecordingNode* joining = FreeNode({0, 0, 40});
    runner.Run(1);
    // Growth is measured against a size of 1, so a pulse still running would spoil the times
    // below.
    for (ChainRecordingNode* n : nodes)
        ASSERT_EQ(n->m_TweenModel->GetTransform().LocalScale(), glm::vec3(1.0f));
    stack->AttachInFront(*joining, Layers::CARRIED_NODE, 1.0f);
    nodes.push_back(joining);

    // When each node's model first grows, front first. Seen a frame apart at most from when the
    // pulse started: a tween started outside the frame's tween step shows from the next one.
    std::vector<double> grewAt(nodes.size(), -1.0);
    runner.RunUntil(
        [&]
        {
            for (std::size_t i = 0; i < nodes.size(); ++i)
                if (grewAt[i] < 0.0 && nodes[i]->m_TweenModel->GetTransform().LocalScale().x > 1.01f)
                    grewAt[i] = engine::Time::Now();
            // nodes[0] is next to the player and the pulse reaches it last, so its time ends the
            // wait.
            return grewAt.front() >= 0.0;
        },
        120);
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
    {
        ASSERT_GE(grewAt[i], 0.0) << "node " << i << " never pulsed";
        // Node i is nearer to the player than node i + 1 and grows later, so the difference is
        // positive. It may be one frame short or two frames long, because growth is only seen
        // frame by frame.
        const double after = grewAt[i] - grewAt[i + 1];
        EXPECT_GE(after, Node::PULSE_PASS_ON_SECONDS - 1.0 / 60.0 - 1e-6)
            << "node " << i << " pulsed too soon";
        EXPECT_LE(after, Node::PULSE_PASS_ON_SECONDS + 2.0 / 60.0) << "node " << i << " pulsed too late";
    }
    runner.RunSeconds(1.0);
    for (ChainRecordingNode* n : nodes)
        EXPECT_NEAR(n->m_TweenModel->GetTransform().LocalScale().x, 1.0f, 1e-4f) << "back to its own size";
}

TEST_F(NodeChainTest, ANodeWhoseLerpSpeedFellToZeroKeepsItsSidewaysPlace)
{
    std::vector<ChainRecordingNode*> nodes = Chain(2);
    // The second node gets 40 - 1 = 39, so the 41st gets 40 - 40 = 0.
    nodes.back()->LerpSpeed = 0.0f; // as the player path leaves the 41st node of a chain
    player->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    // Two seconds are enough for nodes[1] to come right across; the last node, with nothing to
    // close its gap, is still at 0.
    runner.Run(120);
    EXPECT_NEAR(nodes[1]->GetTransform().Position().x, 2.0f, 0.01f);
    EXPECT_NEAR(nodes.back()->GetTransform().Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(nodes.back()->GetTransform().Position().z - nodes[1]->GetTransform().Position().z, DISTANCE,
                0.05f)
        << "it still keeps up along the track";
}
