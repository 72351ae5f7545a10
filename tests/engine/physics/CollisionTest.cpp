// Collision notifications between solid colliders when a dynamic body is involved.
#include "PhysicsFixture.h"

using namespace engine;
using physicstest::Recorder;

namespace
{
using Calls = std::vector<std::string>;

// Both objects carry a Recorder, so a test can check the two sides of one contact. The crate
// starts without a Rigidbody; a test adds one and chooses its kind.
class Collisions : public physicstest::PhysicsFixture
{
protected:
    void SetUp() override
    {
        floor = Floor();
        floorLog = floor->GetSceneObject().AddComponent<Recorder>();
        // The crate's underside starts at 1.5 above the floor. A fall from there reaches about 5.4
        // units per second (the root of 2 * 9.81 * 1.5), which is why the landing test can ask for
        // more than 4.
        crate = Box("Crate", glm::vec3(0.0f, 2.0f, 0.0f), glm::vec3(1.0f));
        crateLog = crate->GetSceneObject().AddComponent<Recorder>();
    }

    BoxCollider* floor = nullptr;
    Recorder* floorLog = nullptr;
    BoxCollider* crate = nullptr;
    Recorder* crateLog = nullptr;
};

TEST_F(Collisions, ABodyLandingOnTheFloorEntersOnceAndLeavesWhenLifted)
{
    auto* body = crate->GetSceneObject().AddComponent<Rigidbody>();
    RunSeconds(2.0);
    // The whole list is compared, so a second hit while the crate settles would fail here too.
    EXPECT_EQ(crateLog->calls, Calls{"hit Floor"});
    EXPECT_EQ(floorLog->calls, Calls{"hit Crate"});
    ASSERT_EQ(crateLog->collisions.size(), 1u);
    const Collision& landing = crateLog->collisions.front();
    EXPECT_EQ(landing.collider, floor);
    EXPECT_NEAR(landing.normal.y, 1.0f, 1e-3f); // towards the crate
    EXPECT_NEAR(landing.point.y, 0.0f, 0.05f);
    EXPECT_LT(landing.relativeVelocity.y, -4.0f); // the crate was falling onto the floor
    // The floor's record of the same contact has the opposite signs: its normal points down, away
    // from the crate, and the crate's velocity is not its own.
    EXPECT_NEAR(floorLog->collisions.front().normal.y, -1.0f, 1e-3f);
    EXPECT_GT(floorLog->collisions.front().relativeVelocity.y, 4.0f);

    body->GetTransform().SetPosition(glm::vec3(0.0f, 10.0f, 0.0f));
    // One frame is one physics step, and that must be enough to end the pair after the jump.
    runner.Run(1);
    EXPECT_EQ(crateLog->calls, (Calls{"hit Floor", "unhit Floor"}));
    EXPECT_EQ(floorLog->calls, (Calls{"hit Crate", "unhit Crate"}));
}

TEST_F(Collisions, StaticAndKinematicCollidersDoNotReportToEachOther)
{
    auto* body = crate->GetSceneObject().AddComponent<Rigidbody>();
    body->SetKinematic(true);
    // The crate now spans -0.3 to 0.7 in height, so the two do overlap and silence can only come
    // from the kinds of collider.
    crate->GetTransform().SetPosition(glm::vec3(0.0f, 0.2f, 0.0f)); // sunk into the floor
    RunSeconds(0.5);
    EXPECT_TRUE(crateLog->calls.empty());
    EXPECT_TRUE(floorLog->calls.empty());
}

TEST_F(Collisions, DestroyingTheBodyOnImpactIsSafe)
{
    struct SelfDestruct : Component
    {
        void OnCollisionEnter(const Collision&) override { GetWorld().DestroyImmediate(&GetSceneObject()); }
    };
    crate->GetSceneObject().AddComponent<Rigidbody>();
    // Taken before the run, because the object destroys itself during it. Afterwards crate,
    // crateLog and object must not be used; only this handle and the floor's recorder are read.
    Weak<SceneObject> handle = crate->GetSceneObject().Handle();
    SceneObject& object = crate->GetSceneObject();
    object.AddComponent<SelfDestruct>();
    RunSeconds(2.0);
    EXPECT_FALSE(handle);
    EXPECT_EQ(floorLog->calls, Calls{"hit Crate"});
}

} // namespace
