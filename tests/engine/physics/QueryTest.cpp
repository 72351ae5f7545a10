// Ray casts and sphere overlaps: nearest hit on the mask's layers, triggers on request, and
// transforms moved since the last step.
#include "PhysicsFixture.h"

#include <algorithm>

using namespace engine;
using physicstest::ExpectNear;

namespace
{
// Along +X from the origin: a trigger at 3 (layer 1), boxes at 5 (layer 1) and 10 (layer 2), a
// sphere at 15 (layer 3). Faces facing the origin: 2.5, 4.5, 9.5, 14.5.
class Queries : public physicstest::PhysicsFixture
{
protected:
    void SetUp() override
    {
        trigger = Box("Trigger", glm::vec3(3.0f, 0.0f, 0.0f), glm::vec3(1.0f), 1, true);
        near = Box("Near", glm::vec3(5.0f, 0.0f, 0.0f), glm::vec3(1.0f), 1);
        far = Box("Far", glm::vec3(10.0f, 0.0f, 0.0f), glm::vec3(1.0f), 2);
        ball = Sphere("Ball", glm::vec3(15.0f, 0.0f, 0.0f), 0.5f, 3);
    }

    // Kept as the base type so that boxes and the sphere compare directly with the collider in a
    // hit.
    Collider* trigger = nullptr;
    Collider* near = nullptr;
    Collider* far = nullptr;
    Collider* ball = nullptr;
};

// The ray starts at the origin and runs along +X, so distance is also the x of the expected hit
// point. It is not read when no hit is expected.
struct RayCase
{
    const char* name;
    LayerMask mask;
    QueryTriggers triggers;
    float maxDistance;
    const char* expected; // object name, or "" for no hit
    float distance;
};

// The scene is built afresh for each row, so rows cannot affect one another.
class RayCases : public Queries, public ::testing::WithParamInterface<RayCase>
{
};

TEST_P(RayCases, HitTheNearestColliderOnTheMask)
{
    const RayCase& c = GetParam();
    RaycastHit hit;
    const bool found = physics.Raycast(Ray{glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f)}, c.maxDistance,
                                       c.mask, hit, c.triggers);
    // Rows without a hit end here; what a failed cast leaves in hit is not checked.
    if (std::string(c.expected).empty())
    {
        EXPECT_FALSE(found);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->GetSceneObject().Name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    ExpectNear(hit.point, glm::vec3(c.distance, 0.0f, 0.0f), 1e-3f);
    // Each collider is met on the side facing the origin. The sphere is struck on its axis, so it
    // gives the same normal as the boxes.
    ExpectNear(hit.normal, glm::vec3(-1.0f, 0.0f, 0.0f), 1e-3f);
}

// In TooShort the ray ends at 4.0, before the near box's face at 4.5; it does pass the trigger at
// 2.5, which is ignored. NoMask asks for triggers as well, so the empty mask alone must reject
// everything. The row names become part of the test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Physics, RayCases,
    ::testing::Values(
        RayCase{"AllLayersSkipTheTrigger", ALL_LAYERS, QueryTriggers::Ignore, 100.0f, "Near", 4.5f},
        RayCase{"TriggersOnRequest", ALL_LAYERS, QueryTriggers::Collide, 100.0f, "Trigger", 2.5f},
        RayCase{"OtherLayersAreSkipped", LayerBit(2), QueryTriggers::Ignore, 100.0f, "Far", 9.5f},
        RayCase{"TwoLayers", LayersOf({2, 3}), QueryTriggers::Ignore, 100.0f, "Far", 9.5f},
        RayCase{"Sphere", LayerBit(3), QueryTriggers::Ignore, 100.0f, "Ball", 14.5f},
        RayCase{"TooShort", ALL_LAYERS, QueryTriggers::Ignore, 4.0f, "", 0.0f},
        RayCase{"EmptyLayer", LayerBit(5), QueryTriggers::Ignore, 100.0f, "", 0.0f},
        RayCase{"NoMask", 0u, QueryTriggers::Collide, 100.0f, "", 0.0f},
        RayCase{"NotAPositiveDistance", ALL_LAYERS, QueryTriggers::Ignore, -1.0f, "", 0.0f}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST_F(Queries, ADirectionOfAnyLengthWorksAndNoLengthHitsNothing)
{
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(glm::vec3(0.0f), glm::vec3(7.0f, 0.0f, 0.0f), 100.0f, ALL_LAYERS, hit));
    // The distance is in world units, not in multiples of the direction. With a direction of
    // length 7 an unscaled result would be about 0.64.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // A zero vector cannot be normalised, so the cast has to report a miss.
    EXPECT_FALSE(physics.Raycast(glm::vec3(0.0f), glm::vec3(0.0f), 100.0f, ALL_LAYERS, hit));
}

TEST_F(Queries, RaycastAllListsEveryHitNearestFirst)
{
    // The hits are due at 2.5, 4.5, 9.5 and 14.5, so the list checks the order as well as the
    // content.
    const std::vector<RaycastHit> hits = physics.RaycastAll(Ray{glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f)},
                                                            100.0f, ALL_LAYERS, QueryTriggers::Collide);
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits)
        names.push_back(hit.collider->GetSceneObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Trigger", "Near", "Far", "Ball"}));
    // Nothing stands above the origin; a miss is an empty list.
    EXPECT_TRUE(
        physics.RaycastAll(Ray{glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f)}, 100.0f, ALL_LAYERS).empty());
}

TEST_F(Queries, SeeTransformsMovedSinceTheLastStep)
{
    near->GetTransform().SetPosition(glm::vec3(5.0f, 10.0f, 0.0f)); // out of the way, no step
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), 100.0f, ALL_LAYERS, hit));
    EXPECT_EQ(hit.collider, far);
    // Moving a parent moves its children's colliders.
    SceneObject* holder = Object("Holder", glm::vec3(0.0f));
    // The holder is still at the origin, so the ball stays at x = 15 whether parenting keeps its
    // world or its local position.
    ball->GetSceneObject().SetParent(holder);
    holder->GetTransform().SetPosition(glm::vec3(-10.0f, 0.0f, 0.0f)); // the ball to x = 5
    ASSERT_TRUE(physics.Raycast(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), 100.0f, ALL_LAYERS, hit));
    EXPECT_EQ(hit.collider, ball);
    // The near box was moved away above, so the ball's face at 5 - 0.5 comes first, ahead of the
    // far box at 9.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(Queries, UseSizesSetRightAfterTheColliderWasAdded)
{
    auto* wide = Object("Wide", glm::vec3(0.0f, 5.0f, 0.0f))->AddComponent<BoxCollider>();
    wide->size = glm::vec3(10.0f, 1.0f, 1.0f); // no RefreshShape: the next query takes it
    RaycastHit hit;
    // The ray goes down at x = 4, which a box one unit wide around x = 0 would not reach; ten
    // units reach to 5. It also passes beside the near box, which begins at 4.5.
    ASSERT_TRUE(
        physics.Raycast(glm::vec3(4.0f, 10.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), 20.0f, ALL_LAYERS, hit));
    EXPECT_EQ(hit.collider, wide);
}

TEST_F(Queries, SeeAColliderThatRestedAndThenMovedFromTheNextFrameOrAtOnceWhenAsked)
{
    RaycastHit hit;
    for (int i = 0; i < 100; ++i) // long enough at rest that queries stop checking it every time
        physics.Raycast(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), 100.0f, ALL_LAYERS, hit);
    // Rises through x = 5, so it meets the near box at whatever height it has. The hit height is
    // that of its lower face: 3 - 0.5 = 2.5 after the first move.
    const Ray up{glm::vec3(5.0f, -5.0f, 0.0f), glm::vec3(0.0f, 1.0f, 0.0f)};
    near->GetTransform().SetPosition(glm::vec3(5.0f, 3.0f, 0.0f));
    // One frame is enough for queries to see the move of a collider they had stopped checking.
    runner.Run(1);
    ASSERT_TRUE(physics.Raycast(up, 20.0f, LayerBit(1), hit));
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
    // Lets the box come to rest again, so that the second move starts from the same state as the
    // first.
    for (int i = 0; i < 100; ++i)
        physics.Raycast(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), 100.0f, ALL_LAYERS, hit);
    near->GetTransform().SetPosition(glm::vec3(5.0f, 6.0f, 0.0f));
    // Takes the place of the frame used above: a caller that moves a rested collider and queries
    // in the same frame needs this call to be sure of the new position.
    physics.SyncTransforms();
    ASSERT_TRUE(physics.Raycast(up, 20.0f, LayerBit(1), hit));
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);
}

TEST_F(Queries, FollowALayerChangedAtRunTime)
{
    // The mask test must follow the object's present layer, with no step or RefreshShape in
    // between.
    near->GetSceneObject().SetLayer(4);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), 100.0f, LayerBit(4), hit));
    EXPECT_EQ(hit.collider, near);
    // Layer 1 now holds only the trigger.
    EXPECT_FALSE(physics.Raycast(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), 100.0f, LayerBit(1), hit));
}

TEST_F(Queries, SkipDisabledAndInactiveColliders)
{
    // Two ways of taking a collider out: the component is disabled, or its object is inactive. The
    // ray must pass both boxes and reach the ball.
    near->SetEnabled(false);
    far->GetSceneObject().SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), 100.0f, ALL_LAYERS, hit));
    EXPECT_EQ(hit.collider, ball);
    // Enabling it again brings it back to queries at once, without a step.
    near->SetEnabled(true);
    ASSERT_TRUE(physics.Raycast(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), 100.0f, ALL_LAYERS, hit));
    EXPECT_EQ(hit.collider, near);
}

TEST_F(Queries, ApplyTheObjectsScaleAndTheColliderCenter)
{
    near->GetTransform().SetLocalScale(glm::vec3(3.0f)); // faces at 3.5
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), 100.0f, LayerBit(1), hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    // The offset is multiplied by the scale of 3, so the box centre moves from 5 to 3.5 and the
    // face from 3.5 to 2.0.
    near->center = glm::vec3(-0.5f, 0.0f, 0.0f); // scaled too: 1.5 closer
    near->RefreshShape();
    ASSERT_TRUE(physics.Raycast(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), 100.0f, LayerBit(1), hit));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
    glm::vec3 min, max;
    // The bounds are in world space and include scale and centre: 3.5 plus and minus 1.5 gives 2
    // to 5 along x.
    near->GetBounds(min, max);
    ExpectNear(min, glm::vec3(2.0f, -1.5f, -1.5f), 1e-3f);
    ExpectNear(max, glm::vec3(5.0f, 1.5f, 1.5f), 1e-3f);
}

// Sorts the names so that the cases do not depend on the order in which an overlap lists its
// colliders.
std::vector<std::string> Names(const std::vector<Collider*>& colliders)
{
    std::vector<std::string> names;
    for (Collider* c : colliders)
        names.push_back(c->GetSceneObject().Name());
    std::sort(names.begin(), names.end());
    return names;
}

struct OverlapCase
{
    const char* name;
    glm::vec3 center;
    float radius;
    LayerMask mask;
    QueryTriggers triggers;
    std::vector<std::string> expected; // sorted
};

class OverlapCases : public Queries, public ::testing::WithParamInterface<OverlapCase>
{
};

TEST_P(OverlapCases, FindTheCollidersTouchingTheSphere)
{
    const OverlapCase& c = GetParam();
    EXPECT_EQ(Names(physics.OverlapSphere(c.center, c.radius, c.mask, c.triggers)), c.expected);
    // The yes-or-no query must agree with the list for the same arguments, including the empty
    // cases.
    EXPECT_EQ(physics.CheckSphere(c.center, c.radius, c.mask, c.triggers), !c.expected.empty());
}

// At x = 4 the sphere is 0.5 from both the near box (face at 4.5) and the trigger (face at 3.5),
// so radius 0.4 misses both and 0.6 reaches both. Wide covers 5 to 10 and so meets both solid
// boxes. In CornerMiss the closest corner is (5.5, 0.5, 0.5), about 0.87 away: a test of bounding
// boxes alone would report a hit. NoRadius lies inside the near box, yet a radius of zero finds
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Physics, OverlapCases,
    ::testing::Values(
        OverlapCase{"Between", glm::vec3(4.0f, 0.0f, 0.0f), 0.4f, ALL_LAYERS, QueryTriggers::Ignore, {}},
        OverlapCase{
            "TouchingOne", glm::vec3(4.0f, 0.0f, 0.0f), 0.6f, ALL_LAYERS, QueryTriggers::Ignore, {"Near"}},
        OverlapCase{"TriggerOnRequest",
                    glm::vec3(4.0f, 0.0f, 0.0f),
                    0.6f,
                    ALL_LAYERS,
                    QueryTriggers::Collide,
                    {"Near", "Trigger"}},
        OverlapCase{
            "Wide", glm::vec3(7.5f, 0.0f, 0.0f), 2.5f, ALL_LAYERS, QueryTriggers::Ignore, {"Far", "Near"}},
        OverlapCase{
            "WideOnOneLayer", glm::vec3(7.5f, 0.0f, 0.0f), 2.5f, LayerBit(2), QueryTriggers::Ignore, {"Far"}},
        OverlapCase{"CornerMiss", glm::vec3(6.0f, 1.0f, 1.0f), 0.6f, ALL_LAYERS, QueryTriggers::Ignore, {}},
        OverlapCase{"NoRadius", glm::vec3(5.0f, 0.0f, 0.0f), 0.0f, ALL_LAYERS, QueryTriggers::Ignore, {}}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

TEST_F(Queries, TheShorthandsActOnTheCurrentWorld)
{
    RaycastHit hit;
    // These calls take no world, so they rely on the fixture's world being the current one.
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), 100.0f, ALL_LAYERS, hit));
    EXPECT_EQ(hit.collider, near);
    // This small sphere lies wholly inside the ball, so being contained counts as an overlap even
    // though the surfaces do not meet.
    EXPECT_TRUE(Physics::CheckSphere(glm::vec3(15.0f, 0.0f, 0.0f), 0.1f, LayerBit(3)));
    EXPECT_EQ(Physics::OverlapSphere(glm::vec3(15.0f, 0.0f, 0.0f), 0.1f, LayerBit(3)).size(), 1u);
}

} // namespace
