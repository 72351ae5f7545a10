// The physics of a world comes with its first collider and goes with the world.
#include "PhysicsFixture.h"

#include "engine/physics/CharacterController.h"

using namespace engine;

namespace
{
TEST(PhysicsLifetime, IsInstalledByTheFirstColliderAndDiesWithItsWorld)
{
    // The round number is also the number of frames, so the first world is destroyed without a
    // single step and the last after 19.
    for (int round = 0; round < 20; ++round)
    {
        World world;
        EXPECT_EQ(PhysicsWorld::Find(world), nullptr);
        SceneObject* floor = world.CreateObject("Floor");
        floor->AddComponent<BoxCollider>()->size = glm::vec3(10.0f, 1.0f, 10.0f);
        ASSERT_NE(PhysicsWorld::Find(world), nullptr);
        SceneObject* crate = world.CreateObject("Crate");
        crate->GetTransform().SetPosition(glm::vec3(0.0f, 3.0f, 0.0f));
        crate->AddComponent<SphereCollider>();
        crate->AddComponent<Rigidbody>();
        SceneObject* player = world.CreateObject("Player");
        player->AddComponent<CharacterController>();
        // This trigger shares the player's object with the character controller, so the world also
        // holds a trigger when it is torn down.
        auto* trigger = player->AddComponent<BoxCollider>();
        trigger->isTrigger = true;
        HeadlessRunner(world).Run(round); // worlds die with pairs in every state
    }
}

TEST(PhysicsLifetime, StepsOncePerFixedStepOfTheFrame)
{
    World world;
    world.GetTime().fixedDeltaTime = 0.1f;
    SceneObject* crate = world.CreateObject("Crate");
    crate->AddComponent<SphereCollider>();
    auto* body = crate->AddComponent<Rigidbody>();
    // Frames of 0.05 against a fixed step of 0.1 mean that every second frame has gathered enough
    // time for a step.
    HeadlessRunner runner(world, 0.05);
    runner.Run(1); // half a fixed step: no physics yet
    EXPECT_FLOAT_EQ(body->Velocity().y, 0.0f);
    runner.Run(1);
    // Exactly one step of gravity: 9.81 * 0.1 = 0.981. Two steps would give 1.962.
    EXPECT_NEAR(body->Velocity().y, -0.981f, 1e-3f);
    world.GetTime().timeScale = 0.0f; // paused: no steps
    // Ten running frames would add 0.5 s, or five steps. The unchanged velocity shows that a time
    // scale of zero gathers no time.
    runner.Run(10);
    EXPECT_NEAR(body->Velocity().y, -0.981f, 1e-3f);
}

TEST(PhysicsLifetime, LoadingASceneRemovesItsColliders)
{
    World world;
    world.AddSceneToBuild("A",
                          [](Scene&)
                          {
                              // The builder is a plain callback that gets only the scene, so it
                              // reaches the world through CurrentWorld().
                              SceneObject* wall = CurrentWorld().CreateObject("Wall");
                              wall->AddComponent<BoxCollider>();
                          });
    world.AddSceneToBuild("B", [](Scene&) {});
    HeadlessRunner runner(world);
    world.LoadScene("A");
    // The frame is run before the query so that the load has taken effect by then.
    runner.Run(1);
    RaycastHit hit;
    EXPECT_TRUE(
        PhysicsWorld::Of(world).Raycast(glm::vec3(0, 0, -5), glm::vec3(0, 0, 1), 10.0f, ALL_LAYERS, hit));
    // The world and its physics live on across this load. The same ray must now miss because the
    // wall went with its scene.
    world.LoadScene("B");
    runner.Run(1);
    EXPECT_FALSE(
        PhysicsWorld::Of(world).Raycast(glm::vec3(0, 0, -5), glm::vec3(0, 0, 1), 10.0f, ALL_LAYERS, hit));
}

} // namespace
