/*
 * These tests run a BlueprintSO against a bare World, with one template and two placements
 * supplied by the fixture. Init turns the placements into a "BlueprintObject" preview, and the
 * tests then pass data in both directions: GenerateFromScene reads the children back into
 * BlueprintConfigs, and UpdatePositions pushes edited entries onto the children. RecreateBluePrint
 * swaps the preview for a new one. Init comes first in each test because the preview is looked up
 * by name afterwards.
 */
#include "idlearcade/BlueprintSO.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "idlearcade/BlueprintMarkers.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{
void BlueprintExpectVec(const glm::vec3& actual, const glm::vec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class BlueprintSOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BlueprintSO::PlaceholderConfig marker;
        marker.Template = [this](engine::SceneObject* parent)
        {
            engine::SceneObject* o = world.CreateObject("Marker", parent);
            o->AddComponent<BlueprintPlaceholder>();
            return o;
        };
        blueprint.PlaceHolderConfigs.push_back(marker);
        blueprint.BlueprintConfigs = {{BlueprintSO::Placeholder::Placeholder1, {1, 0, 2}, {0, 90, 0}},
                                      {BlueprintSO::Placeholder::Placeholder1, {-3, 0, 4}, {0, 0, 0}}};
    }

    // Declared before the blueprint so that it is destroyed after it, since the blueprint's
    // template captures the fixture and creates objects in this world.
    engine::World world;
    BlueprintSO blueprint;
};
} // namespace

TEST_F(BlueprintSOTest, InitBuildsOnePreviewWithATemplateCopyPerPlacement)
{
    blueprint.Init();
    blueprint.Init(); // a preview exists: nothing more
    engine::SceneObject* root = world.FindObjectByName("BlueprintObject");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<BlueprintParent>()->BlueprintSO, &blueprint);
    ASSERT_EQ(root->GetTransform().ChildCount(), 2);
    BlueprintExpectVec(root->GetTransform().GetChild(0)->LocalPosition(), {1, 0, 2});
    // A yaw of 90 degrees turns forward from (0, 0, 1) to (1, 0, 0), so this fails if only the
    // position is applied.
    BlueprintExpectVec(root->GetTransform().GetChild(0)->Forward(), {1, 0, 0});
    BlueprintExpectVec(root->GetTransform().GetChild(1)->LocalPosition(), {-3, 0, 4});
    EXPECT_EQ(blueprint.PlaceHolderConfigs[0].SOReference, &blueprint);
}

TEST_F(BlueprintSOTest, PlacementsMovedInTheSceneAreReadBackAndEditsMoveThePreview)
{
    blueprint.Init();
    engine::Transform& root = world.FindObjectByName("BlueprintObject")->GetTransform();
    root.GetChild(1)->SetLocalPosition({5, 1, 5});
    root.GetChild(0)->Owner().SetActive(false); // inactive placements are left out
    blueprint.GenerateFromScene();
    ASSERT_EQ(blueprint.BlueprintConfigs.size(), 1u);
    BlueprintExpectVec(blueprint.BlueprintConfigs[0].LocalPostion, {5, 1, 5});

    blueprint.BlueprintConfigs[0].LocalPostion = {7, 0, 0};
    blueprint.UpdatePositions();
    BlueprintExpectVec(root.GetChild(0)->LocalPosition(), {7, 0, 0});
}

TEST_F(BlueprintSOTest, RecreatingReplacesThePreviewAndADuplicatePlaceholderIsReported)
{
    blueprint.Init();
    engine::Weak<engine::SceneObject> first = world.FindObjectByName("BlueprintObject")->Handle();
    blueprint.PlaceHolderConfigs.push_back(blueprint.PlaceHolderConfigs[0]);
    engine::LogCapture log;
    blueprint.PlaceHolderConfigs[0].RecreateBluePrint();

    // The weak handle is already empty when the call returns, so the old preview was destroyed and
    // not refilled.
    EXPECT_FALSE(first);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "twice"), 1);
    // Still one object per placement: the second config for the same placeholder adds no third
    // copy.
    EXPECT_EQ(blueprint.PlaceholderObjects().size(), 2u);
    EXPECT_EQ(world.FindObjectByName("BlueprintObject")->GetTransform().ChildCount(), 2);
}
