// Rigid bodies: falling and resting, kinematic bodies, forces, and colliders of child objects.
#include "PhysicsFixture.h"

using namespace engine;
using physicstest::ExpectNear;

namespace
{
class Bodies : public physicstest::PhysicsFixture
{
protected:
    // Makes a unit cube centred on the position. The collider exists before the body is added, and
    // the body then takes it over; a box without a body stays static.
    Rigidbody* DynamicBox(const glm::vec3& position, float mass = 1.0f)
    {
        BoxCollider* box = Box("Crate", position, glm::vec3(1.0f));
        auto* body = box->GetSceneObject().AddComponent<Rigidbody>();
        body->mass = mass;
        return body;
    }
};

TEST_F(Bodies, ABoxFallsUnderGravityOntoAStaticFloorAndRestsThere)
{
    Floor();
    Rigidbody* body = DynamicBox(glm::vec3(0.0f, 5.0f, 0.0f));
    RunSeconds(0.5);
    // Free fall: 5 - g t^2 / 2.
    EXPECT_NEAR(body->GetTransform().Position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.1f);
    // Half a second of fall gives about -4.9, so the bound leaves some room for stepping.
    EXPECT_LT(body->Velocity().y, -4.0f);
    // The box has 4.5 units to fall before touching, which takes a little under a second from the
    // start. The rest of the time lets it settle with its centre half a unit above the floor.
    RunSeconds(3.0);
    ExpectNear(body->GetTransform().Position(), glm::vec3(0.0f, 0.5f, 0.0f), 0.05f);
    EXPECT_NEAR(glm::length(body->Velocity()), 0.0f, 0.05f);
}

TEST_F(Bodies, WithoutGravityABodyKeepsItsVelocity)
{
    Rigidbody* body = DynamicBox(glm::vec3(0.0f));
    body->useGravity = false;
    body->SetVelocity(glm::vec3(1.0f, 0.0f, 0.0f));
    RunSeconds(1.0);
    ExpectNear(body->GetTransform().Position(), glm::vec3(1.0f, 0.0f, 0.0f), 0.03f);
}

TEST_F(Bodies, AKinematicBodyStaysUntilItIsMadeDynamicThenFalls)
{
    Rigidbody* body = DynamicBox(glm::vec3(0.0f, 5.0f, 0.0f));
    body->SetKinematic(true);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(body->GetTransform().Position().y, 5.0f);
    body->GetTransform().SetPosition(glm::vec3(2.0f, 6.0f, 0.0f)); // it follows its transform
    RunSeconds(0.2);
    ExpectNear(body->GetTransform().Position(), glm::vec3(2.0f, 6.0f, 0.0f), 1e-5f);
    body->SetKinematic(false);
    // Half a second of fall is about 1.2 units, so from 6 the body ends near 4.8. Ending below 5
    // also shows that it fell from the new position with no earlier speed needed.
    RunSeconds(0.5);
    EXPECT_LT(body->GetTransform().Position().y, 5.0f);
    EXPECT_NEAR(body->GetTransform().Position().x, 2.0f, 1e-3f);
}

TEST_F(Bodies, AKinematicBodyPushesADynamicOneOutOfItsWay)
{
    Rigidbody* pusher = DynamicBox(glm::vec3(-2.0f, 0.0f, 0.0f));
    pusher->SetKinematic(true);
    Rigidbody* crate = DynamicBox(glm::vec3(0.0f, 0.0f, 0.0f));
    crate->useGravity = false;
    // The faces start one unit apart, so contact comes after about 20 frames of 0.05. The other 30
    // frames drive the pusher 1.5 units further, well past what the check on the crate asks for.
    // Moving in small steps with a frame after each lets the physics see motion, not one jump.
    for (int frame = 0; frame < 50; ++frame)
    {
        pusher->GetTransform().Translate(glm::vec3(0.05f, 0.0f, 0.0f));
        runner.Run(1);
    }
    EXPECT_GT(crate->GetTransform().Position().x, 0.4f);
}

struct ForceCase
{
    const char* name;
    ForceMode mode;
    // Expected for a push of 4 along x on a body of mass 2, after a step of 0.02 seconds.
    glm::vec3 velocityAfterOneStep;
};

// Joins the body helpers to GoogleTest's parameters, so one test body runs for each force mode.
class ForceModes : public Bodies, public ::testing::WithParamInterface<ForceCase>
{
};

TEST_P(ForceModes, ChangeTheVelocityAsTheirKindSays)
{
    Rigidbody* body = DynamicBox(glm::vec3(0.0f), 2.0f);
    body->useGravity = false;
    body->AddForce(glm::vec3(4.0f, 0.0f, 0.0f), GetParam().mode);
    // Steps the physics directly, so the step length is exactly the one used in the expected
    // values.
    physics.Step(0.02f);
    ExpectNear(body->Velocity(), GetParam().velocityAfterOneStep, 1e-4f);
    physics.Step(0.02f); // a force lasts one step
    ExpectNear(body->Velocity(), GetParam().velocityAfterOneStep, 1e-4f);
}

// Force is divided by mass and scaled by the step: 4 / 2 * 0.02 = 0.04. Impulse is divided by mass
// alone, giving 2, and VelocityChange ignores mass, giving 4. The case name becomes part of the
// test name, so GoogleTest needs it unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Physics, ForceModes,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, glm::vec3(4.0f / 2.0f * 0.02f, 0.0f, 0.0f)},
                      ForceCase{"Impulse", ForceMode::Impulse, glm::vec3(4.0f / 2.0f, 0.0f, 0.0f)},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, glm::vec3(4.0f, 0.0f, 0.0f)}),
    [](const ::testing::TestParamInfo<ForceCase>& info) { return std::string(info.param.name); });

TEST_F(Bodies, AnImpulseUsesTheMassSetJustBefore)
{
    Rigidbody* body = DynamicBox(glm::vec3(0.0f), 1.0f);
    body->useGravity = false;
    // Changed with no step before the impulse, so the new mass has to be picked up by AddForce
    // itself. 8 / 4 gives 2, while the old mass of 1 would give 8. The velocity is read at once,
    // again with no step.
    body->mass = 4.0f;
    body->AddForce(glm::vec3(0.0f, 0.0f, 8.0f), ForceMode::Impulse);
    ExpectNear(body->Velocity(), glm::vec3(0.0f, 0.0f, 2.0f), 1e-4f);
}

TEST_F(Bodies, AKinematicBodyIgnoresForces)
{
    Rigidbody* body = DynamicBox(glm::vec3(0.0f));
    body->SetKinematic(true);
    body->AddForce(glm::vec3(10.0f, 0.0f, 0.0f), ForceMode::Impulse);
    // Gravity is still switched on here, so staying at the origin shows that neither it nor the
    // impulse moves a kinematic body.
    RunSeconds(0.2);
    ExpectNear(body->GetTransform().Position(), glm::vec3(0.0f), 1e-6f);
}

TEST_F(Bodies, ACollidersOnAChildObjectBelongsToTheNearestAncestorBody)
{
    Floor();
    SceneObject* root = Object("Root", glm::vec3(0.0f, 5.0f, 0.0f));
    SceneObject* child = world.CreateObject("Leg", root);
    // The collider sits one unit below the root, which has none of its own. The leg therefore
    // carries the whole body, and its height decides where the root comes to rest.
    child->GetTransform().SetLocalPosition(glm::vec3(0.0f, -1.0f, 0.0f));
    auto* leg = child->AddComponent<SphereCollider>();
    auto* body = root->AddComponent<Rigidbody>(); // after the collider: it adopts it
    EXPECT_EQ(leg->AttachedRigidbody(), body);
    RunSeconds(3.0);
    // The leg rests on the floor and carries the root one unit above it.
    EXPECT_NEAR(child->GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(root->GetTransform().Position().y, 1.5f, 0.05f);
    RaycastHit hit;
    ASSERT_TRUE(
        physics.Raycast(glm::vec3(0.0f, 10.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), 20.0f, LayerBit(0), hit));
    // The hit names the collider on the child, not the object that holds the body.
    EXPECT_EQ(hit.collider, leg);
}

TEST_F(Bodies, EachPartOfABodyKeepsItsOwnLayerAndCollider)
{
    SceneObject* root = Object("Root", glm::vec3(0.0f));
    root->AddComponent<Rigidbody>()->SetKinematic(true);
    SceneObject* head = world.CreateObject("Head", root);
    head->GetTransform().SetLocalPosition(glm::vec3(0.0f, 2.0f, 0.0f));
    head->SetLayer(5);
    auto* headCollider = head->AddComponent<SphereCollider>();
    SceneObject* foot = world.CreateObject("Foot", root);
    foot->SetLayer(6);
    auto* footCollider = foot->AddComponent<SphereCollider>();
    // Runs along x at height 2, through the head. The foot has no offset and stays at the root's
    // origin, two units lower.
    const Ray across{glm::vec3(-5.0f, 2.0f, 0.0f), glm::vec3(1.0f, 0.0f, 0.0f)};
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(across, 20.0f, LayerBit(5), hit));
    EXPECT_EQ(hit.collider, headCollider);
    EXPECT_FALSE(physics.Raycast(across, 20.0f, LayerBit(6), hit)); // the foot is lower down
    // Asks for both layers at once, yet only the foot is near the origin. The head's layer, asked
    // for alone at the same place, finds nothing.
    EXPECT_EQ(physics.OverlapSphere(glm::vec3(0.0f), 0.1f, LayersOf({5, 6})),
              std::vector<Collider*>{footCollider});
    EXPECT_FALSE(physics.CheckSphere(glm::vec3(0.0f), 0.1f, LayerBit(5)));
}

TEST_F(Bodies, DisablingTheBodyLeavesItsCollidersStatic)
{
    BoxCollider* box = Box("Crate", glm::vec3(0.0f, 5.0f, 0.0f), glm::vec3(1.0f));
    auto* body = box->GetSceneObject().AddComponent<Rigidbody>();
    RunSeconds(0.2);
    // Taken after a short fall, so the later comparison shows the box stopping in mid-air and not
    // merely never having moved.
    const float y = box->GetTransform().Position().y;
    body->SetEnabled(false);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(box->GetTransform().Position().y, y);
    RaycastHit hit;
    // The collider outlives its link to the body: queries still find it, although it now belongs
    // to no body.
    EXPECT_TRUE(
        physics.Raycast(glm::vec3(0.0f, 10.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), 20.0f, ALL_LAYERS, hit));
    EXPECT_EQ(hit.collider, box);
}

TEST_F(Bodies, ABodyMovedByCodeGoesOnFromWhereItWasPut)
{
    Rigidbody* body = DynamicBox(glm::vec3(0.0f, 5.0f, 0.0f));
    RunSeconds(0.5);
    // Written straight to the transform of a moving dynamic body, which must take over the new
    // place and not be pulled back to the simulated one.
    body->GetTransform().SetPosition(glm::vec3(10.0f, 20.0f, 0.0f));
    runner.Run(1);
    EXPECT_NEAR(body->GetTransform().Position().x, 10.0f, 1e-4f);
    EXPECT_LT(body->GetTransform().Position().y, 20.0f);
    // The speed from the earlier fall, about 4.9, may be kept: over a step of 0.02 seconds it
    // moves the body by about 0.1, within the 0.2 allowed.
    EXPECT_GT(body->GetTransform().Position().y, 19.8f);
}

TEST_F(Bodies, ARagdollOfNestedBodiesFallsWithoutItsLimbsPushingEachOtherApart)
{
    Floor();
    SceneObject* hip = Object("Hip", glm::vec3(0.0f, 3.0f, 0.0f));
    hip->AddComponent<BoxCollider>()->size = glm::vec3(1.0f);
    SceneObject* spine = world.CreateObject("Spine", hip);
    // Two unit cubes 0.8 apart overlap by 0.2. If parent and child collided, they would be forced
    // apart once dynamic.
    spine->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.8f, 0.0f)); // overlaps the hip
    spine->AddComponent<BoxCollider>()->size = glm::vec3(1.0f);
    auto* hipBody = hip->AddComponent<Rigidbody>();
    auto* spineBody = spine->AddComponent<Rigidbody>();
    hipBody->SetKinematic(true);
    spineBody->SetKinematic(true);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(hip->GetTransform().Position().y, 3.0f);
    hipBody->SetKinematic(false);
    spineBody->SetKinematic(false);
    // Free fall for 0.3 seconds is about 0.44 units, so both must drop by more than 0.3 from their
    // own starting heights.
    RunSeconds(0.3);
    // Both fell freely; neither was thrown off sideways by the other.
    EXPECT_LT(hip->GetTransform().Position().y, 3.0f - 0.3f);
    EXPECT_LT(spine->GetTransform().Position().y, 3.8f - 0.3f);
    EXPECT_NEAR(spine->GetTransform().Position().x, 0.0f, 1e-3f);
}

// A crate resting on the floor, carried in the hierarchy by a body that drifts away above it: the crate
// stays where it lies in the world, its transform following the carrier's moves as a child must.
TEST_F(Bodies, ABodyAtRestStaysPutWhileTheBodyAboveItInTheHierarchyMoves)
{
    Floor();
    SceneObject* carrier = Object("Carrier", glm::vec3(0.0f, 6.0f, 0.0f));
    carrier->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* carrierBody = carrier->AddComponent<Rigidbody>();
    carrierBody->useGravity = false;
    SceneObject* crate = world.CreateObject("Crate", carrier);
    // Sets the world position, so the crate's local height under the carrier is 0.5 - 6 = -5.5.
    crate->GetTransform().SetPosition(glm::vec3(0.0f, 0.5f, 0.0f));
    crate->AddComponent<BoxCollider>()->size = glm::vec3(1.0f);
    crate->AddComponent<Rigidbody>();
    RunSeconds(3.0); // long enough for the crate to fall asleep
    const glm::vec3 resting = crate->GetTransform().Position();
    EXPECT_NEAR(resting.y, 0.5f, 0.02f);

    // Two units per second for half a second moves the carrier about one unit. The crate must hold
    // its world position to a thousandth, so its local x has to change by the same amount the
    // other way.
    carrierBody->SetVelocity(glm::vec3(2.0f, 0.0f, 0.0f));
    RunSeconds(0.5);
    EXPECT_GT(carrier->GetTransform().Position().x, 0.9f);
    ExpectNear(crate->GetTransform().Position(), resting, 1e-3f);
}

} // namespace
