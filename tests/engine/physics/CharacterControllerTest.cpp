// The character controller: standing, sliding along walls, steps, edges, triggers and layers.
#include "PhysicsFixture.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterControllerCollider.h"

using namespace engine;
using physicstest::Recorder;

namespace
{
using Calls = std::vector<std::string>;

// A capsule of radius 0.5 and height 2 standing on its transform's position (centre 0, 1, 0).
class Controllers : public physicstest::PhysicsFixture
{
protected:
    void SetUp() override
    {
        // Starts half a unit above the floor on layer 1, so it has to drop before it stands.
        player = Object("Player", glm::vec3(0.0f, 0.5f, 0.0f), 1)->AddComponent<CharacterController>();
    }
    // One frame per move, at `velocity` plus a steady fall, as game code applies its own gravity.
    unsigned Walk(const glm::vec3& velocity, int frames)
    {
        // Flags from each move are combined, so a contact in a single frame still shows in the
        // result. A clear flag means it did not happen in any frame of the walk.
        unsigned all = 0;
        for (int i = 0; i < frames; ++i)
        {
            // The fall adds 0.1 down per frame, so the starting height of 0.5 is used up in about
            // five frames. Pressing down on every later move keeps the controller in contact with
            // the ground.
            all |= player->Move((velocity + glm::vec3(0.0f, -5.0f, 0.0f)) * 0.02f);
            runner.Run(1);
        }
        return all;
    }
    // The capsule's centre is one unit above the transform and its half height is one, so the
    // transform marks its lowest point.
    glm::vec3 Feet() const { return player->GetTransform().Position(); }

    CharacterController* player = nullptr;
};

TEST_F(Controllers, StandsOnTheFloor)
{
    Floor();
    Walk(glm::vec3(0.0f), 30);
    EXPECT_TRUE(player->IsGrounded());
    EXPECT_GE(Feet().y, 0.0f);
    // Allows a small gap between the capsule and the floor.
    EXPECT_LE(Feet().y, 0.05f);
    EXPECT_EQ(player->Move(glm::vec3(0.0f)) & COLLIDED_BELOW, COLLIDED_BELOW); // still on it without falling
}

TEST_F(Controllers, SlidesAlongAWall)
{
    Floor();
    Box("Wall", glm::vec3(2.0f, 1.0f, 0.0f), glm::vec3(1.0f, 10.0f, 40.0f)); // face at x = 1.5
    // Forty frames at 3 units per second ask for 2.4 along both axes. The wall holds x at 1.5 less
    // the radius of 0.5, that is 1, while z keeps nearly its full 2.4.
    const unsigned flags = Walk(glm::vec3(3.0f, 0.0f, 3.0f), 40);
    EXPECT_NE(flags & COLLIDED_SIDES, 0u);
    EXPECT_LE(Feet().x, 1.0f + 1e-3f);
    EXPECT_GT(Feet().x, 0.9f);
    EXPECT_NEAR(Feet().z, 2.4f, 0.15f);
    EXPECT_TRUE(player->IsGrounded());
}

TEST_F(Controllers, ClimbsAStepLowerThanItsStepOffset)
{
    Floor();
    Box("Step", glm::vec3(6.5f, 0.1f, 0.0f), glm::vec3(10.0f, 0.2f, 40.0f)); // from x = 1.5, 0.2 high
    // Sixty frames ask for 2.4 units, enough to pass the step's edge at 1.5 and finish on top of
    // it, with little distance lost to climbing.
    Walk(glm::vec3(2.0f, 0.0f, 0.0f), 60);
    EXPECT_NEAR(Feet().x, 2.4f, 0.1f);
    EXPECT_NEAR(Feet().y, 0.2f, 0.05f);
    EXPECT_TRUE(player->IsGrounded());
}

TEST_F(Controllers, IsStoppedByAStepHigherThanItsStepOffset)
{
    Floor();
    Box("Ledge", glm::vec3(6.5f, 0.3f, 0.0f), glm::vec3(10.0f, 0.6f, 40.0f));
    Walk(glm::vec3(2.0f, 0.0f, 0.0f), 60);
    // The ledge's face is at 1.5, so the capsule's centre cannot pass 1. Its top is at 0.6, and
    // the feet must stay near the floor.
    EXPECT_LT(Feet().x, 1.05f);
    EXPECT_LT(Feet().y, 0.1f);
}

TEST_F(Controllers, WalkingOffAnEdgeLosesTheGround)
{
    Box("Cliff", glm::vec3(-9.0f, -0.5f, 0.0f), glm::vec3(20.0f, 1.0f, 40.0f)); // ends at x = 1
    // Ten frames cover 0.4 units, still over the box. The next fifty bring x to 2.4, with the
    // capsule wholly past the edge from 1.5 on and falling 0.1 per frame.
    Walk(glm::vec3(2.0f, 0.0f, 0.0f), 10);
    EXPECT_TRUE(player->IsGrounded());
    Walk(glm::vec3(2.0f, 0.0f, 0.0f), 50);
    EXPECT_FALSE(player->IsGrounded());
    EXPECT_LT(Feet().y, -1.0f);
    EXPECT_GT(Feet().x, 2.0f);
}

TEST_F(Controllers, PassesThroughTriggersAndTheyReportIt)
{
    Floor();
    auto* gate =
        Box("Gate", glm::vec3(2.0f, 1.2f, 0.0f), glm::vec3(1.0f, 2.0f, 4.0f), 7, true); // clear of the floor
    auto* gateLog = gate->GetSceneObject().AddComponent<Recorder>();
    auto* playerLog = player->GetSceneObject().AddComponent<Recorder>();
    const unsigned flags = Walk(glm::vec3(3.0f, 0.0f, 0.0f), 60);
    EXPECT_EQ(flags & COLLIDED_SIDES, 0u);
    // The gate ends at x = 2.5, so the capsule has left it completely once its centre passes 3.
    // That makes the exit the last entry in both logs.
    EXPECT_GT(Feet().x, 3.5f);
    ASSERT_GE(gateLog->calls.size(), 2u);
    EXPECT_EQ(gateLog->calls.front(), "enter Player");
    EXPECT_EQ(gateLog->calls.back(), "exit Player");
    EXPECT_EQ(playerLog->calls.front(), "enter Gate");
    EXPECT_EQ(playerLog->calls.back(), "exit Gate");
}

TEST_F(Controllers, OnlyCollidersOnItsMaskBlockIt)
{
    Floor();
    Box("Glass", glm::vec3(2.0f, 1.0f, 0.0f), glm::vec3(1.0f, 10.0f, 40.0f), 9);
    // Removes one layer and keeps the rest, so the floor still carries the player while the box on
    // layer 9 lets it through.
    player->collisionMask = ALL_LAYERS & ~LayerBit(9);
    Walk(glm::vec3(3.0f, 0.0f, 0.0f), 60);
    EXPECT_GT(Feet().x, 3.0f);
    EXPECT_TRUE(player->IsGrounded());
}

TEST_F(Controllers, IsBlockedByABodyButDoesNotPushIt)
{
    Floor();
    BoxCollider* crate = Box("Crate", glm::vec3(2.0f, 0.5f, 0.0f), glm::vec3(1.0f));
    crate->GetSceneObject().AddComponent<Rigidbody>();
    // Lets the crate settle first, so that the position kept for comparison is one at rest.
    RunSeconds(0.5);
    const glm::vec3 before = crate->GetTransform().Position();
    Walk(glm::vec3(3.0f, 0.0f, 0.0f), 60);
    EXPECT_LT(Feet().x, 1.05f);
    physicstest::ExpectNear(crate->GetTransform().Position(), before, 0.01f);
}

TEST_F(Controllers, ShowsItselfAsACapsuleColliderOfItsObject)
{
    auto* capsule = player->GetSceneObject().GetComponent<CharacterControllerCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->Controller(), player);
    // Asking for the base type finds the capsule too, so code that looks for any collider on the
    // object works with a controller.
    EXPECT_EQ(player->GetSceneObject().GetComponent<Collider>(), capsule);
    RaycastHit hit;
    ASSERT_TRUE(
        physics.Raycast(glm::vec3(0.0f, 10.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), 20.0f, LayerBit(1), hit));
    EXPECT_EQ(hit.collider, capsule);
    // The player has not moved from its starting height of 0.5, so the top of the two unit capsule
    // is at 2.5.
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
    player->SetEnabled(false);
    EXPECT_FALSE(
        physics.Raycast(glm::vec3(0.0f, 10.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), 20.0f, LayerBit(1), hit));
    // A disabled controller refuses to move: no flags come back and the transform stays where it
    // was.
    EXPECT_EQ(player->Move(glm::vec3(1.0f, 0.0f, 0.0f)), COLLIDED_NONE);
    EXPECT_FLOAT_EQ(Feet().x, 0.0f);
    player->SetEnabled(true);
    EXPECT_TRUE(
        physics.Raycast(glm::vec3(0.0f, 10.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), 20.0f, LayerBit(1), hit));
    // Taken before the destroy, because the object outlives the component and the player pointer
    // must not be used afterwards. The frame that follows lets the removal take effect, and the
    // capsule goes with its controller.
    SceneObject& object = player->GetSceneObject();
    world.Destroy(player);
    runner.Run(1);
    EXPECT_EQ(object.GetComponent<Collider>(), nullptr);
}

TEST_F(Controllers, ReportsItsVelocity)
{
    Floor();
    Walk(glm::vec3(0.0f), 5);
    player->Move(glm::vec3(0.1f, 0.0f, 0.0f));
    // Velocity is the distance moved divided by the frame time, so a move of 0.1 is compared with
    // 0.1 over the world's current delta.
    EXPECT_NEAR(player->Velocity().x, 0.1f / world.GetTime().deltaTime, 1e-3f);
}

} // namespace
