/*
 * Checks when a World switches scenes and what survives the switch. The fixture registers two
 * builders, Splash at index 0 and Level at index 1, each of which makes one object with a Marker.
 * A test asks for a scene by index or name and then runs frames, because a request alone switches
 * nothing. The Marker copies its value in Awake, which shows whether the builder had finished with
 * it by then.
 */
#include "engine/core/Headless.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
struct Marker : Component
{
    int value = 0;
    // Separates three outcomes: -1 if Awake never ran, 0 if it ran before the builder set the
    // value, and the builder's number if it ran after.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
};

class SceneLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.AddSceneToBuild("Splash",
                              [](Scene&)
                              {
                                  // The builder is handed only the scene and reaches the world
                                  // through World::Current(), so the world being loaded has to be
                                  // the current one while it runs.
                                  auto* o = World::Current()->CreateObject("SplashThing");
                                  o->AddComponent<Marker>()->value = 1;
                              });
        world.AddSceneToBuild("Level",
                              [](Scene&)
                              {
                                  auto* o = World::Current()->CreateObject("LevelThing");
                                  o->AddComponent<Marker>()->value = 2;
                              });
    }
    World world;
    HeadlessRunner runner{world};
};
} // namespace

TEST_F(SceneLoadTest, LoadSwitchesAtEndOfFrameKeepingPersistentObjects)
{
    ASSERT_TRUE(world.LoadScene(0));
    runner.Run(1);
    ASSERT_EQ(world.ActiveScene()->Name(), "Splash");
    auto* splash = world.FindObjectOfType<Marker>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->seenInAwake, 1); // builder fields were set before Awake

    SceneObject* kept = world.CreateObject("Kept");
    kept->AddComponent<Marker>()->value = 9;
    world.DontDestroyOnLoad(kept);
    // The raw pointer dangles once the old scene is gone. The weak handle can still be asked, and
    // turns false.
    Weak<Marker> splashHandle = WeakOf(splash);

    std::vector<std::string> loaded;
    // Added after Splash was loaded, so Level is the only name it should record.
    world.AddSceneLoadedListener([&](Scene& s) { loaded.push_back(s.Name()); });
    ASSERT_TRUE(world.LoadScene("Level"));
    EXPECT_TRUE(splashHandle); // not before the end of the frame
    runner.Run(1);
    EXPECT_FALSE(splashHandle);
    EXPECT_EQ(loaded, std::vector<std::string>{"Level"});
    EXPECT_EQ(world.ActiveScene()->BuildIndex(), 1);
    // The marker that Level built and the one on the kept object; the one from Splash is gone.
    EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_NE(world.FindObjectByName("Kept"), nullptr);
}

TEST_F(SceneLoadTest, AsyncLoadReportsProgressThenSwitchesIn)
{
    // Spreads the load over four frames, matching the four turns of the loop below.
    world.SetAsyncLoadFrames(4);
    auto op = world.LoadSceneAsync("Level");
    ASSERT_NE(op, nullptr);
    bool completed = false;
    op->completed.push_back([&] { completed = true; });
    std::vector<float> progress;
    for (int i = 0; i < 4; ++i)
    {
        // Sampled before each frame runs, so the last sample is taken after three of the four
        // frames. It must be above zero by then, and 1.0 is reached only after the loop.
        progress.push_back(op->progress);
        runner.Run(1);
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GT(progress.back(), 0.0f);
    EXPECT_EQ(world.ActiveScene()->Name(), "Level");
}

TEST_F(SceneLoadTest, AsyncLoadWaitsForActivation)
{
    world.SetAsyncLoadFrames(1);
    auto op = world.LoadSceneAsync(1);
    // Must be set before the first frame runs, because with one load frame the switch would
    // otherwise happen in it.
    op->allowSceneActivation = false;
    runner.Run(5);
    EXPECT_FALSE(op->isDone);
    // The load itself is finished but held back: progress stays at 0.9, even over five frames,
    // until activation is allowed.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    op->allowSceneActivation = true;
    runner.Run(1);
    EXPECT_TRUE(op->isDone);
}

TEST_F(SceneLoadTest, UnknownScenesAreRefused)
{
    // Only indices 0 and 1 are registered. A refused load is told by false, and by a null
    // operation in the asynchronous form.
    EXPECT_FALSE(world.LoadScene(7));
    EXPECT_FALSE(world.LoadScene("Nowhere"));
    EXPECT_EQ(world.LoadSceneAsync("Nowhere"), nullptr);
}
