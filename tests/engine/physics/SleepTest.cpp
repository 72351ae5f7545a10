// Resting bodies sleep, and wake for whatever moves them or what they rest on.
#include "PhysicsFixture.h"

using namespace engine;

namespace
{
// The action is a plain function pointer, so the lambdas cannot capture anything and must work
// through the world, floor and crate they are given.
struct WakeCase
{
    const char* name;
    // Done to the resting crate or its floor; the crate must move by at least `moved` in a second.
    void (*act)(World&, BoxCollider& floor, Rigidbody& crate);
    float moved;
};

class SleepWakes : public physicstest::PhysicsFixture, public ::testing::WithParamInterface<WakeCase>
{
};

TEST_P(SleepWakes, ARestingBodyWakesWhenItOrItsSupportChanges)
{
    BoxCollider* floor = Box("Floor", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(4.0f, 1.0f, 4.0f));
    // Starts 0.1 above its resting height of 0.5, so it really lands and settles before it sleeps.
    BoxCollider* box = Box("Crate", glm::vec3(0.0f, 0.6f, 0.0f), glm::vec3(1.0f));
    auto* crate = box->GetSceneObject().AddComponent<Rigidbody>();
    RunSeconds(4.0); // long at rest: asleep
    const glm::vec3 before = crate->GetTransform().Position();
    // Without this check a crate that was still falling, or had missed the floor, could pass the
    // distance test for the wrong reason.
    ASSERT_NEAR(before.y, 0.5f, 0.05f);
    GetParam().act(world, *floor, *crate);
    RunSeconds(1.0);
    // Measured as a distance because the rows send the crate down, sideways or up.
    EXPECT_GT(glm::distance(crate->GetTransform().Position(), before), GetParam().moved);
}

// A crate that loses its support falls about 4.9 units in the second that follows (half of 9.81),
// so a limit of 2 leaves room for a late wake but fails a crate that stays asleep.
INSTANTIATE_TEST_SUITE_P(
    Physics, SleepWakes,
    ::testing::Values(WakeCase{"FloorDisabled",
                               [](World&, BoxCollider& floor, Rigidbody&) { floor.SetEnabled(false); }, 2.0f},
                      WakeCase{"FloorDestroyed",
                               [](World& w, BoxCollider& floor, Rigidbody&)
                               { w.Destroy(&floor.GetSceneObject()); },
                               2.0f},
                      WakeCase{"FloorMovedAway",
                               [](World&, BoxCollider& floor, Rigidbody&)
                               { floor.GetTransform().SetPosition(glm::vec3(50.0f, -0.5f, 0.0f)); },
                               2.0f},
                      WakeCase{"FloorMadeAKinematicBodyAndMovedAway",
                               [](World& w, BoxCollider& floor, Rigidbody&)
                               {
                                   floor.GetSceneObject().AddComponent<Rigidbody>()->SetKinematic(true);
                                   // Runs a step while the floor is already kinematic but has not
                                   // moved, so the change of kind and the move reach the physics
                                   // separately.
                                   w.Frame(0.02);
                                   floor.GetTransform().SetPosition(glm::vec3(50.0f, -0.5f, 0.0f));
                               },
                               2.0f},
                      WakeCase{"GivenAVelocity",
                               [](World&, BoxCollider&, Rigidbody& crate) {
                                   crate.SetVelocity({3, 0, 0});
                               },
                               1.0f},
                      WakeCase{"PushedUp",
                               [](World&, BoxCollider&, Rigidbody& crate) {
                                   // A change of velocity does not depend on mass. Starting at 8
                                   // upwards, the crate is about 8 - 4.9 = 3.1 units higher after
                                   // one second.
                                   crate.AddForce({0, 8, 0}, ForceMode::VelocityChange);
                               },
                               1.0f},
                      WakeCase{"GravityTurned",
                               [](World& w, BoxCollider&, Rigidbody&) {
                                   // No body is touched here; a change to the gravity of the world
                                   // has to wake the sleepers by itself.
                                   PhysicsWorld::Of(w).SetGravity({0, 9.81f, 0});
                               },
                               2.0f},
                      WakeCase{"MadeDynamicAgainAfterKinematic",
                               [](World& w, BoxCollider& floor, Rigidbody& crate)
                               {
                                   // Made kinematic first so that the crate stays in place when
                                   // the floor goes. The step in between uses up that change, and
                                   // the crate must then start to fall on becoming dynamic again.
                                   crate.SetKinematic(true);
                                   floor.SetEnabled(false);
                                   w.Frame(0.02);
                                   crate.SetKinematic(false);
                               },
                               2.0f}),
    [](const ::testing::TestParamInfo<WakeCase>& info) { return std::string(info.param.name); });

class Sleeping : public physicstest::PhysicsFixture
{
};

TEST_F(Sleeping, ABodyWithoutGravityDriftsOnHoweverSlowly)
{
    BoxCollider* box = Box("Mote", glm::vec3(0.0f), glm::vec3(0.2f));
    auto* mote = box->GetSceneObject().AddComponent<Rigidbody>();
    // With gravity off, the mote has only its starting speed: 0.02 * 5 s = 0.1. Were it put to
    // sleep just for being slow, it would stop short.
    mote->useGravity = false;
    mote->angularDrag = 0.0f;
    mote->SetVelocity(glm::vec3(0.02f, 0.0f, 0.0f));
    RunSeconds(5.0);
    EXPECT_NEAR(mote->GetTransform().Position().x, 0.1f, 0.01f);
}

TEST_F(Sleeping, AKinematicBodyMovedAfterALongRestStillPushes)
{
    Floor();
    BoxCollider* box = Box("Crate", glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(1.0f));
    auto* crate = box->GetSceneObject().AddComponent<Rigidbody>();
    // Its right face is at -1.5 and the crate's left face at -0.5, so there is a gap of one unit.
    // Its underside is level with the floor's top.
    BoxCollider* wall = Box("Wall", glm::vec3(-2.0f, 1.0f, 0.0f), glm::vec3(1.0f, 2.0f, 3.0f));
    wall->GetSceneObject().AddComponent<Rigidbody>()->SetKinematic(true);
    RunSeconds(4.0); // both asleep
    // The wall travels 50 * 0.05 = 2.5 units, one move per step. Its face ends at 1.0, so a pushed
    // crate has its centre near 1.5; one the wall passed through would still be near 0.
    for (int i = 0; i < 50; ++i)
    {
        wall->GetTransform().Translate(glm::vec3(0.05f, 0.0f, 0.0f));
        runner.Run(1);
    }
    EXPECT_GT(crate->GetTransform().Position().x, 0.8f);
}

} // namespace
