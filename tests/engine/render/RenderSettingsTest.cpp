/*
 * Checks that render settings belong to a world, outlive its scene loads and turn a distance into
 * a fog visibility. Settings are reached through their world, which keeps a single holder object
 * in its persistent scene however often they are asked for.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Headless.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(RenderSettings, EachWorldHasItsOwn)
{
    World first;
    World second;
    RenderSettings::Of(first).fogColor = glm::vec4(1, 0, 0, 1);
    RenderSettings::Of(second).fogColor = glm::vec4(0, 0, 1, 1);
    EXPECT_EQ(RenderSettings::Of(first).fogColor, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(RenderSettings::Of(second).fogColor, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(&RenderSettings::Current(), &RenderSettings::Of(second)) << "the newest world is current";
}

TEST(RenderSettings, SurviveSceneLoads)
{
    World world;
    HeadlessRunner runner(world);
    world.AddSceneToBuild("A", [](Scene&) {});
    world.AddSceneToBuild("B", [&](Scene&) { RenderSettings::Of(world).ambientLight = glm::vec4(0.1f); });
    world.LoadScene("B");
    runner.Run(1);
    // Set after B has loaded, while the ambient light was set by B's own builder. A's builder
    // touches neither, so both values must have been carried over.
    RenderSettings::Of(world).fog = true;
    world.LoadScene("A");
    runner.Run(1);
    EXPECT_TRUE(RenderSettings::Of(world).fog);
    EXPECT_EQ(RenderSettings::Of(world).ambientLight, glm::vec4(0.1f));
    EXPECT_EQ(world.PersistentScene().ObjectCount(), 1u) << "one holder, not one per call";
}

TEST(RenderSettings, LinearFogByDistance)
{
    RenderSettings settings;
    settings.fogStartDistance = 10.0f;
    settings.fogEndDistance = 30.0f;
    EXPECT_EQ(settings.FogVisibility(50.0f), 1.0f) << "fog off";
    settings.fog = true;
    EXPECT_EQ(settings.FogVisibility(5.0f), 1.0f);
    // Halfway through the fog: (30 - 20) / (30 - 10) = 0.5.
    EXPECT_FLOAT_EQ(settings.FogVisibility(20.0f), 0.5f);
    EXPECT_EQ(settings.FogVisibility(40.0f), 0.0f);
    settings.fogEndDistance = settings.fogStartDistance; // a wall of fog, not a division by zero
    // With start and end both at 10, visibility jumps from 1 to 0 there, with no ramp between.
    EXPECT_EQ(settings.FogVisibility(9.0f), 1.0f);
    EXPECT_EQ(settings.FogVisibility(11.0f), 0.0f);
}
