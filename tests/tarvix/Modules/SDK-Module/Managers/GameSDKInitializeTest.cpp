/*
 * Tests the component that starts the social and analytics SDKs when the game begins. The fixture
 * installs a scripted social SDK and a logging analytics SDK as the current ones, and Create adds
 * the component, which deals with the social SDK at once and with analytics only when frames run.
 * Through the visibility callback that the component passes to Init, the tests also check that
 * game time pauses. Further cases cover a second copy of the component and having no SDKs at all.
 */
#include "Modules/SDK-Module/Managers/GameSDKInitialize.h"
#include "engine/analytics/LoggedAnalytics.h"
#include "engine/analytics/MemoryEventLog.h"
#include "engine/analytics/SocialSdk.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Tarvix::Tech;

namespace
{
// A social SDK whose start-up outcome the test chooses.
class ScriptedSocialSdk final : public engine::ISocialSdk
{
public:
    bool initialized = false;
    bool initSucceeds = true;
    bool throws = false;
    int initCalls = 0, activations = 0;
    engine::SocialVisibilityChanged visibility;

    bool IsInitialized() const override { return initialized; }
    void Init(engine::SocialInitialized onInitialized,
              engine::SocialVisibilityChanged onVisibilityChanged) override
    {
        ++initCalls;
        // Throwing here leaves initialized false and never calls onInitialized, so the component
        // sees neither a success nor a callback.
        if (throws)
            throw std::runtime_error("no network");
        visibility = std::move(onVisibilityChanged);
        initialized = initSucceeds;
        // The callback runs even when start-up has failed, so the component has to ask
        // IsInitialized before it activates the app.
        onInitialized();
    }
    void ActivateApp() override { ++activations; }
    void LogAppEvent(const std::string&, std::optional<double>, const engine::EventParameters&) override {}
};

class GameSDKInitializeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::ISocialSdk::SetCurrent(&social);
        engine::IAnalyticsSdk::SetCurrent(&analytics);
    }
    // This runs before the fixture's members are destroyed, so the shared pointers never refer to
    // SDK objects that are gone.
    void TearDown() override
    {
        engine::ISocialSdk::SetCurrent(nullptr);
        engine::IAnalyticsSdk::SetCurrent(nullptr);
    }
    GameSDKInitialize* Create()
    {
        return world.CreateObject("GameSDKInitialize")->AddComponent<GameSDKInitialize>();
    }

    engine::World world;
    engine::HeadlessRunner runner{world};
    ScriptedSocialSdk social;
    engine::MemoryEventLog events;
    // Built on events, so it must be declared after it.
    engine::LoggedAnalytics analytics{events};
};
} // namespace

TEST_F(GameSDKInitializeTest, StartsTheSocialSdkOrActivatesAnAlreadyStartedOne)
{
    struct Case
    {
        const char* what;
        bool alreadyInitialized, initSucceeds, throws;
        int initCalls, activations;
        const char* logged;
    };
    const Case cases[] = {
        {"fresh start", false, true, false, 1, 1, "Tarvix: activating the app"},
        {"already started", true, true, false, 0, 1, "Tarvix: the social SDK is already initialised"},
        {"start-up fails", false, false, false, 1, 0, "Tarvix: the social SDK failed to initialise"},
        {"start-up throws", false, true, true, 1, 0, "Tarvix: social SDK start-up failed: no network"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Assigning a fresh value resets the counters but keeps the object at the address that
        // SetUp registered as current.
        social = ScriptedSocialSdk{};
        social.initialized = c.alreadyInitialized;
        social.initSucceeds = c.initSucceeds;
        social.throws = c.throws;
        engine::LogCapture log;
        GameSDKInitialize* starter = Create();
        EXPECT_EQ(social.initCalls, c.initCalls);
        EXPECT_EQ(social.activations, c.activations);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(log.Contains("Tarvix: starting the SDKs"));
        EXPECT_EQ(starter->GetSceneObject().GetScene(), &world.PersistentScene());
        // Removed at once, because a component still present would make the next round's one a
        // second copy that removes itself.
        world.DestroyImmediate(&starter->GetSceneObject());
    }
}

TEST_F(GameSDKInitializeTest, TheAnalyticsSdkStartsBeforeTheFirstFrameNotWhenCreated)
{
    Create();
    EXPECT_FALSE(analytics.IsInitialized());
    runner.Run(1);
    EXPECT_TRUE(analytics.IsInitialized());
}

TEST_F(GameSDKInitializeTest, GameTimeStopsWhileTheSocialSdkCoversTheGame)
{
    Create();
    // Calling an empty callback would throw, so the test stops here if the component passed none.
    ASSERT_TRUE(social.visibility);
    engine::Time::SetFixedDeltaTime(0.008f);
    social.visibility(false);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    social.visibility(true);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.008f); // the physics step is not touched
}

TEST_F(GameSDKInitializeTest, ASecondCopyRemovesItselfAndActivatesNothing)
{
    GameSDKInitialize* first = Create();
    runner.Run(1);
    // The second copy destroys itself while frames run, so it is held by a weak reference that
    // turns empty; a plain pointer would dangle.
    engine::Weak<GameSDKInitialize> second = engine::WeakOf(Create());
    runner.Run(2);
    EXPECT_FALSE(second);
    EXPECT_FALSE(first->IsDestroyed());
    EXPECT_EQ(social.initCalls, 1);
    EXPECT_EQ(social.activations, 1);
}

TEST_F(GameSDKInitializeTest, WithoutSdksTheGameGoesOn)
{
    engine::ISocialSdk::SetCurrent(nullptr);
    engine::IAnalyticsSdk::SetCurrent(nullptr);
    engine::LogCapture log;
    Create();
    runner.Run(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no social SDK"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no analytics SDK"), 1);
}
