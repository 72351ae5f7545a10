/*
 * Drives the no-network popup in a headless UI scene with a scripted connection state and
 * simulated taps. Showing the popup stops game time and starts a poll; the popup closes, and time
 * returns to scale 1, when either the poll or a tap on retry finds a connection. The fixture
 * begins offline with the popup hidden, and the tests change the connection and run frames to see
 * which path closes it.
 */
#include "Modules/SDK-Module/Managers/NetworkManager.h"
#include "engine/core/Reachability.h"
#include "engine/core/Time.h"
#include "engine/ui/UIFind.h"
#include "support/UITestScene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tarvix::Tech;
using engine::NetworkReachability;

namespace
{
constexpr double NETWORK_FRAME = 1.0 / 60.0;

class NetworkManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stays open until SetUp returns, so the manager's interval, popup and button are filled
        // in before the batch ends.
        engine::World::SpawnBatch batch(scene.world);
        popup = scene.AddRect("NoNetworkPopup", {0, 0}, {540, 960});
        retry = scene.AddButton("Retry", {170, 600}, {200, 100}, popup);
        popup->SetActive(false);
        manager = scene.world.CreateObject("NetworkManager")->AddComponent<NetworkManager>();
        manager->m_NetworkCheckInterval = 1.0f;
        manager->m_Popup = popup->Handle();
        manager->m_RetryButton = engine::WeakOf(retry);
    }
    float RetryTilt() const { return retry->GetTransform().LocalEulerAngles().z; }

    engine::testing::UITestScene scene;
    engine::ScopedReachability network{NetworkReachability::NotReachable};
    engine::SceneObject* popup = nullptr;
    engine::Button* retry = nullptr;
    NetworkManager* manager = nullptr;
};
} // namespace

TEST_F(NetworkManagerTest, ThePopupClosesWithinOnePollOfTheConnectionComingBack)
{
    struct Case
    {
        float interval;
        double offlineFor; // real seconds before the connection returns
        NetworkReachability back;
    };
    // The times put the return at different points of the interval: 2.5 s at a 1 s interval is
    // halfway through one, 3.9 s at 2 s is just before one ends, and 0.0 has the connection back
    // before any frame runs.
    const Case cases[] = {{1.0f, 2.5, NetworkReachability::ViaLocalArea},
                          {0.5f, 0.2, NetworkReachability::ViaCarrier},
                          {2.0f, 3.9, NetworkReachability::ViaLocalArea},
                          {1.0f, 0.0, NetworkReachability::ViaLocalArea}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "interval " << c.interval << " offline " << c.offlineFor);
        network.Set(NetworkReachability::NotReachable);
        manager->m_NetworkCheckInterval = c.interval;
        engine::Time::SetTimeScale(0.4f); // slow motion before: closing still restores 1
        manager->ShowNoNetworkPopup();
        EXPECT_TRUE(popup->ActiveSelf());
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
        if (c.offlineFor > 0.0)
            scene.runner.RunSeconds(c.offlineFor);
        EXPECT_TRUE(popup->ActiveSelf());
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);

        network.Set(c.back);
        const double back = engine::Time::UnscaledNow();
        ASSERT_TRUE(scene.runner.RunUntil([&] { return !popup->ActiveSelf(); }, 600));
        // Measured in unscaled time, because scaled time stands still while the popup is open. One
        // frame is added since a poll can only act on a frame: an interval of 0.5 s allows about
        // 0.517 s.
        EXPECT_LE(engine::Time::UnscaledNow() - back, c.interval + NETWORK_FRAME);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_FALSE(manager->IsPolling());
    }
}

TEST_F(NetworkManagerTest, WithoutAConnectionThePopupStaysAndTheRetryButtonOnlyAnimates)
{
    manager->ShowNoNetworkPopup();
    scene.runner.Run(1);
    scene.fingers.Tap(engine::ScriptTime::Next(), engine::ScreenCenter(*retry));
    scene.runner.Run(2);
    scene.runner.RunSeconds(0.1);
    EXPECT_GT(std::abs(RetryTilt()), 0.5f); // the punch plays while game time is stopped
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(manager->IsPolling());
    EXPECT_FALSE(manager->IsConnected());

    // Tapping again mid-punch finishes the first one at its rest pose before the next.
    scene.fingers.Tap(engine::ScriptTime::Next(), engine::ScreenCenter(*retry));
    scene.runner.Run(2);
    scene.runner.RunSeconds(1.0);
    // A second punch that took a tilted button as its rest pose would settle at that tilt instead
    // of 0.
    EXPECT_NEAR(RetryTilt(), 0.0f, 1e-3f);
}

TEST_F(NetworkManagerTest, RetryWithTheConnectionBackClosesAtOnce)
{
    manager->ShowNoNetworkPopup();
    scene.runner.Run(1);
    network.Set(NetworkReachability::ViaLocalArea);
    scene.fingers.Tap(engine::ScriptTime::Next(), engine::ScreenCenter(*retry));
    scene.runner.Run(2);
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(manager->IsPolling());
}

TEST_F(NetworkManagerTest, ShowingTwiceKeepsOnePollThatClosingStops)
{
    manager->ShowNoNetworkPopup();
    // Counted with the first poll running, so a second one would show as a higher number.
    const std::size_t routines = scene.world.Routines().Count();
    manager->ShowNoNetworkPopup();
    EXPECT_EQ(scene.world.Routines().Count(), routines);
    manager->CloseNoNetworkPopup();
    EXPECT_FALSE(manager->IsPolling());
    EXPECT_FALSE(popup->ActiveSelf());
    // Three intervals pass, so the time scale is also checked well after closing.
    scene.runner.RunSeconds(3.0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(NetworkManagerTest, ADisabledManagerStopsListeningToItsButton)
{
    manager->ShowNoNetworkPopup();
    network.Set(NetworkReachability::ViaLocalArea);
    manager->SetEnabled(false); // also stops the poll
    scene.fingers.Tap(engine::ScriptTime::Next(), engine::ScreenCenter(*retry));
    scene.runner.RunSeconds(2.0);
    // The connection is back, yet neither the stopped poll nor the tap has closed the popup.
    EXPECT_TRUE(popup->ActiveSelf());
    // Enabling brings the button listener back, so the next tap closes the popup.
    manager->SetEnabled(true);
    scene.fingers.Tap(engine::ScriptTime::Next(), engine::ScreenCenter(*retry));
    scene.runner.Run(2);
    EXPECT_FALSE(popup->ActiveSelf());
}
