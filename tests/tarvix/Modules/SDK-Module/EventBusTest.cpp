/*
 * Tests the event bus from both sides: listeners added in code through EventManager, and callbacks
 * configured as data on the EventDelegateManager of the same object. A raise passes an optional
 * payload to the listeners and also runs the configured callbacks for that event. Receiver logs
 * what it hears as text, so order and payload can be compared at once, while Counter adds up the
 * amounts from configured callbacks. Configured entries take effect when the delegate manager is
 * next enabled, so those tests switch it off and on after Configure.
 */
#include "Modules/SDK-Module/EventDelegateManager.h"
#include "Modules/SDK-Module/EventManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{
struct Receiver
{
    std::vector<std::string> heard;
    void OnDead(const std::any&) { heard.push_back("dead"); }
    // Accepts an empty payload or an int. With any other type any_cast throws, which the last test
    // uses to get a failing listener.
    void OnJump(const std::any& data)
    {
        heard.push_back(data.has_value() ? "jump " + std::to_string(std::any_cast<int>(data)) : "jump none");
    }
};

struct Counter : engine::Component
{
    int hits = 0;
};

class EventBusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The table of operations is a process-wide instance, so this runs again under the same
        // name for each test. The lambda captures nothing and is therefore independent of the
        // fixture that registered it.
        InvokableOperations::Instance().Register("Counter.Hit",
                                                 [](engine::SceneObject& t, const auto& args)
                                                 {
                                                     // Without arguments a hit counts as 1; otherwise the
                                                     // first argument must hold an int, or std::get
                                                     // throws. A target without a Counter is left alone.
                                                     if (auto* c = t.GetComponent<Counter>())
                                                         c->hits += args.empty() ? 1 : std::get<int>(args[0]);
                                                 });
        busObject = world.CreateObject("EventManager");
        delegates = busObject->AddComponent<EventDelegateManager>();
        bus = busObject->AddComponent<EventManager>();
        bus->Init();
        target = world.CreateObject("Target")->AddComponent<Counter>();
    }
    // Only stores the entry. It runs on a raise once the delegate manager has been disabled and
    // enabled again.
    void Configure(const std::string& eventName, int amount)
    {
        delegates->events.push_back(
            ConfiguredCallback{eventName, target->GetSceneObject().Handle(), "Counter.Hit", {amount}});
    }
    engine::World world;
    engine::SceneObject* busObject = nullptr;
    EventDelegateManager* delegates = nullptr;
    EventManager* bus = nullptr;
    Counter* target = nullptr;
    Receiver receiver;
};
} // namespace

TEST_F(EventBusTest, ListenersRunInOrderAndEqualListenersAreRemovedTogether)
{
    bus->StartListening(Bindings::Events::OnPlayerDead, TarvixEvent::Of(&receiver, &Receiver::OnDead));
    bus->StartListening(Bindings::Events::OnPlayerDead, TarvixEvent::Of(&receiver, &Receiver::OnDead));
    // Same receiver as the two above but another operation, so it must survive the removal below:
    // both parts have to match.
    bus->StartListening(Bindings::Events::OnPlayerDead, TarvixEvent::Of(&receiver, &Receiver::OnJump));
    bus->TriggerEvent(Bindings::Events::OnPlayerDead);
    EXPECT_EQ(receiver.heard, (std::vector<std::string>{"dead", "dead", "jump none"}));
    receiver.heard.clear();
    // A listener built anew from the same receiver and operation removes both registrations.
    bus->StopListening(Bindings::Events::OnPlayerDead, TarvixEvent::Of(&receiver, &Receiver::OnDead));
    bus->TriggerEvent(Bindings::Events::OnPlayerDead);
    EXPECT_EQ(receiver.heard, (std::vector<std::string>{"jump none"}));
}

TEST_F(EventBusTest, PayloadsAndIdsWithoutListeners)
{
    bus->StartListening(Bindings::Events::OnCharacterJump, TarvixEvent::Of(&receiver, &Receiver::OnJump));
    bus->TriggerEvent(Bindings::Events::OnCharacterJump, 10);
    EXPECT_EQ(receiver.heard, (std::vector<std::string>{"jump 10"}));
    // Neither removing from nor raising an event that nobody listens to may create an entry for
    // it, so the count has to stay the same.
    const std::size_t before = bus->EventCount();
    bus->StopListening(Bindings::Events::OnUpgrade, TarvixEvent::Of(&receiver, &Receiver::OnJump));
    bus->TriggerEvent(Bindings::Events::OnUpgrade);
    EXPECT_EQ(bus->EventCount(), before);
    EXPECT_FALSE(bus->HasEvent(Bindings::Events::OnUpgrade));
}

TEST_F(EventBusTest, ConfiguredCallbacksRunByNameAndDoubleOnReenable)
{
    Configure("OnGameEnd", 1);
    Configure("OnPlayerWon", 5);
    // Configured after the first enable: each enable from now on appends the callbacks again.
    for (int i = 0; i < 2; ++i)
    {
        // The two rounds register each callback twice. OnGameEnd then adds 2 * 1 = 2, and
        // OnPlayerWon adds 2 * 5 = 10, for a total of 12.
        delegates->SetEnabled(false);
        delegates->SetEnabled(true);
    }
    bus->TriggerEvent(Bindings::Events::OnGameEnd); // no code listener: callbacks still run
    EXPECT_EQ(target->hits, 2);
    bus->TriggerEvent(Bindings::Events::OnPlayerWon);
    EXPECT_EQ(target->hits, 12);
}

TEST_F(EventBusTest, ListenersChangedDuringARaise)
{
    // Changes the listener list from inside a raise in three ways: it removes itself, removes a
    // listener still waiting for its turn, and adds a new one.
    struct SelfRemover
    {
        EventManager* bus;
        Receiver* other;
        int calls = 0;
        void Fire(const std::any&)
        {
            ++calls;
            bus->StopListening(Bindings::Events::OnGameStart, TarvixEvent::Of(this, &SelfRemover::Fire));
            bus->StopListening(Bindings::Events::OnGameStart, TarvixEvent::Of(other, &Receiver::OnDead));
            bus->StartListening(Bindings::Events::OnGameStart, TarvixEvent::Of(other, &Receiver::OnJump));
        }
    } remover{bus, &receiver};
    // Must be registered ahead of OnDead, since the test needs Fire to run while OnDead is still
    // to come.
    bus->StartListening(Bindings::Events::OnGameStart, TarvixEvent::Of(&remover, &SelfRemover::Fire));
    bus->StartListening(Bindings::Events::OnGameStart, TarvixEvent::Of(&receiver, &Receiver::OnDead));
    bus->TriggerEvent(Bindings::Events::OnGameStart);
    EXPECT_EQ(remover.calls, 1);
    EXPECT_TRUE(receiver.heard.empty()); // removed before its turn; the new one waits for the next raise
    // Only OnJump is left by now. The remover took itself out in the first raise, so it does not
    // add OnJump a second time.
    bus->TriggerEvent(Bindings::Events::OnGameStart);
    EXPECT_EQ(receiver.heard, (std::vector<std::string>{"jump none"}));
}

TEST_F(EventBusTest, FillsTheNamesOfEveryEvent)
{
    bus->FillAllAvailableEvents();
    // Adding an event changes this count, and the checks below also fix which names come first and
    // last.
    ASSERT_EQ(bus->AllAvailableEvents.size(), 9u);
    EXPECT_EQ(bus->AllAvailableEvents.front(), "OnGameStart");
    EXPECT_EQ(bus->AllAvailableEvents.back(), "OnPlayerWon");
}

TEST(EventBusBeforeInitTest, EarlySubscriptionsAreKeptAndRaisingIsSafe)
{
    engine::World world;
    engine::SceneObject* object = world.CreateObject("EventManager");
    object->AddComponent<EventDelegateManager>();
    auto* bus = object->AddComponent<EventManager>();
    Receiver receiver;
    bus->TriggerEvent(Bindings::Events::OnGameStart); // before Init: nothing to run, no crash
    // Init must keep listeners that are already there, so components may subscribe before the host
    // has initialised the bus.
    bus->StartListening(Bindings::Events::OnPlayerDead, TarvixEvent::Of(&receiver, &Receiver::OnDead));
    bus->Init();
    bus->TriggerEvent(Bindings::Events::OnPlayerDead);
    EXPECT_EQ(receiver.heard, std::vector<std::string>{"dead"});
}

TEST_F(EventBusTest, AListenerThatThrowsIsLoggedUnderItsEventAndTheOthersStillHear)
{
    Configure("OnCharacterJump", 2);
    bus->StartListening(Bindings::Events::OnCharacterJump, TarvixEvent::Of(&receiver, &Receiver::OnJump));
    bus->StartListening(Bindings::Events::OnCharacterJump, TarvixEvent::Of(&receiver, &Receiver::OnDead));
    // One round only, so the callback is registered once and its amount of 2 is added once.
    delegates->SetEnabled(false);
    delegates->SetEnabled(true);
    engine::LogCapture log;
    // OnJump is registered first and throws on the string. OnDead and the configured callback must
    // run all the same, so one bad listener cannot cut off those after it.
    bus->TriggerEvent(Bindings::Events::OnCharacterJump, std::string("high")); // not the int OnJump reads
    EXPECT_EQ(receiver.heard, (std::vector<std::string>{"dead"}));
    EXPECT_EQ(target->hits, 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "a listener of OnCharacterJump threw"), 1);
}
