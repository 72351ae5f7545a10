/*
 * Takes zones through their life: hidden, for sale, paid for coin by coin, bought, and restored
 * after a restart. World builds a manager with its zones, and a Visitor entering a ZoneTrigger
 * starts the drain that the price board takes from the wallet frame by frame. Once the price is
 * paid the zone unlocks and its chained zones go on sale. Prices and zone states go to the save
 * database, so a second World on the same directory sees what the first committed. Zones and
 * chains must be in place before the manager's Init.
 */
#include "support/TestHost.h"

#include "Modules/SDK-Module/DBManagerPayload.h"
#include "idlearcade/zones/DefaultZone.h"
#include "idlearcade/zones/ZoneDisplay.h"
#include "idlearcade/zones/ZoneManager.h"
#include "idlearcade/zones/ZoneStates.h"
#include "idlearcade/zones/ZoneTrigger.h"
#include "idlearcade/zones/ZoneUnlockUI.h"
#include "support/TempDir.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "support/ParamName.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Tarvix::Tech;
using States = IZone::States;
using tarvix_tests::TestHost;

namespace zone_test
{

// The main player by default, because another visitor neither moves coins nor reaches the zone's
// enter hook.
struct Visitor : IZoneVisitor
{
    explicit Visitor(bool main = true) : main(main) {}
    bool IsTheMainPlayer() const override { return main; }
    bool main;
};

// A zone that counts its enter and exit hooks.
class CountingZone : public IZone
{
public:
    void OnInteractionEnter(IZoneVisitor&, const std::string&) override { ++enters; }
    void OnInteractionExit(IZoneVisitor&, const std::string&) override { ++exits; }
    int enters = 0;
    int exits = 0;
};

// Leaves a zone from its own Update, before or after the boards' Update (order 0).
class Leaver : public engine::Component
{
public:
    explicit Leaver(int order) : m_Order(order) {}
    int ExecutionOrder() const override { return m_Order; }
    void Update() override
    {
        // Idle until a test hands over a trigger. Clearing the pointer afterwards makes it leave
        // once per request and not in every later frame.
        if (!trigger)
            return;
        trigger->EndInteraction(visitor);
        trigger = nullptr;
    }
    ZoneTrigger* trigger = nullptr;
    Visitor visitor;

private:
    int m_Order;
};

struct ZoneSetup
{
    std::string id;
    States defaultState;
    int price;
};

// One world: a zone manager with zones that each have a trigger, a price board and a display,
// and the chain rules, built the way the level build makes them.
class World
{
public:
    // The order of the steps matters. Zones are made first and chained afterwards, since a chain
    // may name a zone that comes later in the list. The listener is added before Init, or the
    // ready event that fills readyData would be missed.
    World(const std::filesystem::path& dir, const std::vector<ZoneSetup>& zones,
          const std::map<std::string, std::vector<std::string>>& chains, int coins)
    {
        // The game is made in the body and not in the initializer list, so the members its
        // callback fills, which are declared below game, already exist.
        game = std::make_unique<TestHost>(
            dir,
            [&](TestHost& host)
            {
                engine::SceneObject* managerObject = host.world.CreateObject("ZoneManager");
                manager = managerObject->AddComponent<ZoneManager>();
                // Boards update at order 0, so -50 puts this exit ahead of the frame's coin step
                // and 50 puts the other one behind it.
                before = host.world.CreateObject("LeaverBefore")->AddComponent<Leaver>(-50);
                after = host.world.CreateObject("LeaverAfter")->AddComponent<Leaver>(50);
                for (const ZoneSetup& setup : zones)
                    AddZone(host, *managerObject, setup);
            });
        for (const auto& [source, destinations] : chains)
            for (const std::string& destination : destinations)
                this->zones.at(source)->ChainedZones.push_back(
                    engine::WeakOf<IZone>(this->zones.at(destination)));
        // Sets the wallet whatever the directory had stored, so a reopened world also starts with
        // exactly the coins asked for.
        game->currency->SetCurrencyCount(Bindings::Currency::Coin, coins);
        game->events->StartListening(Bindings::Events::OnZoneManagerInitialized,
                                     TarvixEvent::Of(this, &World::OnReady));
        manager->Init();
    }

    void OnReady(const std::any& data) { readyData.push_back(std::any_cast<ZoneManager*>(data)); }

    CountingZone& Zone(const std::string& id) { return *zones.at(id); }
    ZoneUnlockUI& Board(const std::string& id) { return *Zone(id).ZoneUnlockUI.Get(); }
    ZoneTrigger& Trigger(const std::string& id) { return *triggers.at(id); }
    int Coins() { return game->currency->GetCurrencyCount(Bindings::Currency::Coin); }
    std::optional<States> StateOf(const std::string& id) { return Zone(id).CurrentZoneState(); }
    void Run(int frames) { game->runner.Run(frames); }

    std::unique_ptr<TestHost> game;
    // These raw pointers refer to objects in game's world and are valid only while game lives.
    ZoneManager* manager = nullptr;
    Leaver* before = nullptr;
    Leaver* after = nullptr;
    std::map<std::string, CountingZone*> zones;
    std::map<std::string, ZoneTrigger*> triggers;
    std::vector<ZoneManager*> readyData;

private:
    // Registers the zone with manager, so the manager must have been created before the first
    // call. The order of the calls becomes the order of AllZones.
    void AddZone(TestHost& host, engine::SceneObject& parent, const ZoneSetup& setup)
    {
        engine::SceneObject* object = host.world.CreateObject(setup.id, &parent);
        auto* zone = object->AddComponent<CountingZone>();
        zone->UniqueZoneId = setup.id;
        zone->DefaultState = setup.defaultState;
        engine::SceneObject* board = host.world.CreateObject(setup.id + "Board", object);
        auto* ui = board->AddComponent<ZoneUnlockUI>();
        ui->BaseUnlockValue = setup.price;
        ui->CoinText = engine::WeakOf(host.AddWidget<engine::Text>(setup.id + "Price", {0, 0}, {100, 40}));
        zone->ZoneUnlockUI = engine::WeakOf(ui);
        engine::SceneObject* content = host.world.CreateObject(setup.id + "Content", object);
        zone->ZoneDisplay = engine::WeakOf(content->AddComponent<ZoneDisplay>());
        auto* trigger = host.world.CreateObject(setup.id + "Trigger", object)->AddComponent<ZoneTrigger>();
        trigger->m_Zone = engine::WeakOf<IZone>(zone);
        zones[setup.id] = zone;
        triggers[setup.id] = trigger;
        manager->AllZones.push_back(engine::WeakOf<IZone>(zone));
    }
};

// Only Z1 starts for sale; the others are reached through the chains, Z1 opening Z2 and Z3, and Z2
// opening Z4. The price of 119 does not divide evenly into steps, which gives the restart test a
// partly paid board to check.
const std::vector<ZoneSetup> SHOP = {
    {"Z1", States::AVAILABLE_FOR_UNLOCK, 100},
    {"Z2", States::HIDDEN, 7},
    {"Z3", States::HIDDEN, 119},
    {"Z4", States::HIDDEN, 50},
};
const std::map<std::string, std::vector<std::string>> SHOP_CHAINS = {{"Z1", {"Z2", "Z3"}}, {"Z2", {"Z4"}}};

class ZoneTest : public ::testing::Test
{
protected:
    // Calls within one test share its directory, so destroy the previous World before opening the
    // next to act out a restart. gtest makes a new fixture, and with it a new directory, for each
    // test.
    std::unique_ptr<World> Open(int coins)
    {
        return std::make_unique<World>(dir.Path(), SHOP, SHOP_CHAINS, coins);
    }
    tests::TempDir dir;
};

// A step is the price divided by 20 with the fraction dropped, at least 1, and no more than the
// price left or the wallet. Price 7 gives 0.35, so 1 a frame for 7 frames. Price 119 gives 5.95,
// so 5 a frame: 23 steps take 115 and a 24th takes the rest.
struct DrainCase
{
    int price;
    int wallet;
    int firstStep;   // coins in the first step after the delay
    int steps;       // frames that move coins
    int walletAfter; // exactly the price less, never below zero
    // False when the wallet empties first: 13 coins against a price of 100 go as 5, 5 and 3, which
    // leaves 87 to pay.
    bool unlocks;
};

class ZoneDrainTest : public ZoneTest, public ::testing::WithParamInterface<DrainCase>
{
};

} // namespace zone_test

using namespace zone_test;

TEST_P(ZoneDrainTest, CoinsDrainPerFrameAfterTheDelayUntilThePriceIsPaid)
{
    const DrainCase c = GetParam();
    auto world = std::make_unique<World>(
        dir.Path(), std::vector<ZoneSetup>{{"Z1", States::AVAILABLE_FOR_UNLOCK, c.price}},
        std::map<std::string, std::vector<std::string>>{}, c.wallet);
    Visitor player;
    world->Trigger("Z1").StartInteraction(player);

    // Half a second of standing moves nothing.
    world->Run(29);
    // At 60 frames a second, 29 frames are about 0.48 s, just short of the delay.
    EXPECT_EQ(world->Coins(), c.wallet);

    std::vector<int> steps;
    // A paid price ends the loop through the zone's state. A wallet that runs dry leaves the zone
    // for sale, so there the limit of 400 frames ends it.
    for (int frame = 0; frame < 400 && world->StateOf("Z1") == States::AVAILABLE_FOR_UNLOCK; ++frame)
    {
        const int before = world->Coins();
        world->Run(1);
        // Only frames that move coins are recorded, so the rest of the delay and the idle frames
        // of an empty wallet do not count as steps.
        if (world->Coins() != before)
            steps.push_back(before - world->Coins());
        ASSERT_GE(world->Coins(), 0);
    }
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), c.firstStep);
    EXPECT_EQ(static_cast<int>(steps.size()), c.steps);
    EXPECT_EQ(world->Coins(), c.walletAfter);
    EXPECT_EQ(world->Board("Z1").RemainingCoinValue(), c.price - (c.wallet - c.walletAfter));
    // The fallback of -1 tells a missing record apart from a stored 0, which is a price fully
    // paid.
    EXPECT_EQ(GetPayload<int>(*world->game->db, "ZONE_UNLOCK_UI_KEY_Z1_1", -1),
              world->Board("Z1").RemainingCoinValue());
    EXPECT_EQ(world->StateOf("Z1"), c.unlocks ? States::AVAILABLE : States::AVAILABLE_FOR_UNLOCK);
}

// gtest needs unique test names made of letters, digits and underscores, so a new case needs a
// pair of price and wallet that is not yet in the list.
INSTANTIATE_TEST_SUITE_P(
    Prices, ZoneDrainTest,
    ::testing::Values(DrainCase{100, 1000, 5, 20, 900, true}, DrainCase{7, 1000, 1, 7, 993, true},
                      // The 24th step takes the 4 coins left, not 5.
                      DrainCase{119, 1000, 5, 24, 881, true},
                      // A wallet that runs dry stops the drain at zero.
                      DrainCase{100, 13, 5, 3, 0, false}, DrainCase{100, 1, 1, 1, 0, false}),
    [](const ::testing::TestParamInfo<DrainCase>& info)
    { return "Price" + std::to_string(info.param.price) + "_Wallet" + std::to_string(info.param.wallet); });

TEST_F(ZoneTest, LeavingBeforeTheDelayOrAsAnotherPlayerMovesNoCoins)
{
    auto world = Open(500);
    Visitor player;
    world->Trigger("Z1").StartInteraction(player);
    // Twenty frames are about a third of a second, inside the delay. The 60 frames after the exit
    // show that the delay does not run on without the visitor.
    world->Run(20);
    world->Trigger("Z1").EndInteraction(player);
    world->Run(60);
    EXPECT_EQ(world->Coins(), 500);

    Visitor helper(false);
    world->Trigger("Z1").StartInteraction(helper);
    world->Run(120);
    EXPECT_EQ(world->Coins(), 500);
    EXPECT_EQ(world->Zone("Z1").enters, 0);
    EXPECT_EQ(world->StateOf("Z1"), States::AVAILABLE_FOR_UNLOCK);
}

TEST_F(ZoneTest, APriceReachedInTheFrameThePlayerLeavesUnlocksOnceAndTheBoardLetsGo)
{
    auto world = Open(1000);
    Visitor player;
    world->Trigger("Z1").StartInteraction(player);
    // Nineteen steps of 5 take 95 coins, leaving 5 to pay and 905 in the wallet, so the next frame
    // holds the last step.
    world->game->runner.RunUntil([&] { return world->Board("Z1").RemainingCoinValue() == 5; }, 200);
    ASSERT_EQ(world->Coins(), 905);

    // The last step and the exit fall in one frame, the exit after the boards' update.
    world->after->trigger = &world->Trigger("Z1");
    // A copy is enough: the visit is ended through a different Visitor object from the one that
    // began it.
    world->after->visitor = player;
    world->Run(1);
    EXPECT_EQ(world->Coins(), 900);
    EXPECT_EQ(world->StateOf("Z1"), States::AVAILABLE);
    EXPECT_EQ(world->StateOf("Z2"), States::AVAILABLE_FOR_UNLOCK);
    EXPECT_FALSE(world->Board("Z1").IsInteractionOngoing());
    EXPECT_FALSE(world->Zone("Z1").IsInteractionOngoing());
    EXPECT_EQ(world->Zone("Z1").exits, 1); // bought while standing in it: the exit is heard
    world->Run(60);
    EXPECT_EQ(world->Coins(), 900);
}

TEST_F(ZoneTest, AnExitBeforeTheBoardsUpdateKeepsTheLastStepForTheNextVisit)
{
    auto world = Open(1000);
    Visitor player;
    world->Trigger("Z1").StartInteraction(player);
    world->game->runner.RunUntil([&] { return world->Board("Z1").RemainingCoinValue() == 5; }, 200);

    // This exit runs at order -50, so the visit is over before the board can take its last step.
    // The 5 coins stay in the wallet and stay owing.
    world->before->trigger = &world->Trigger("Z1");
    world->before->visitor = player;
    world->Run(60);
    EXPECT_EQ(world->Coins(), 905);
    EXPECT_EQ(world->StateOf("Z1"), States::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(GetPayload<int>(*world->game->db, "ZONE_UNLOCK_UI_KEY_Z1_1", -1), 5);

    // The next visit pays the 5 left in steps of 1: a twentieth of 5 rounds to nothing.
    world->Trigger("Z1").StartInteraction(player);
    world->Run(29);
    EXPECT_EQ(world->Coins(), 905);
    // The delay starts afresh with each visit. Its last bit and the five steps of 1 fit into these
    // 10 frames.
    world->game->runner.RunUntil([&] { return world->StateOf("Z1") == States::AVAILABLE; }, 10);
    EXPECT_EQ(world->Coins(), 900);
}

TEST_F(ZoneTest, UnlockingPutsTheChainedZonesOnSaleInTheSameFrame)
{
    auto world = Open(0);
    std::vector<std::string> announced;
    // Listeners get the new state as a type, not as an enum value. StateOfType maps it back, and
    // its result is dereferenced, so the type must be one it knows.
    for (const char* id : {"Z1", "Z2", "Z3", "Z4"})
        world->Zone(id).OnStateChange.Add(
            [&announced](IZone* zone, std::optional<std::type_index>, std::type_index state) {
                announced.push_back(zone->UniqueZoneId + " " + IZone::StateName(*IZone::StateOfType(state)));
            });

    // MarkUnlock takes no coins, so an empty wallet will do. Called between frames, it leaves the
    // zone visibly in UNLOCK until the next frame makes it AVAILABLE.
    world->Zone("Z1").MarkUnlock();
    EXPECT_EQ(world->StateOf("Z1"), States::UNLOCK);
    EXPECT_EQ(world->StateOf("Z2"), States::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(world->StateOf("Z3"), States::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(world->StateOf("Z4"), States::HIDDEN);
    // The chained zones' changes are announced before the unlocking zone's own.
    EXPECT_EQ(announced,
              (std::vector<std::string>{"Z2 AVAILABLE_FOR_UNLOCK", "Z3 AVAILABLE_FOR_UNLOCK", "Z1 UNLOCK"}));
    // A zone for sale shows its board and hides its content; a bought one, checked below, does the
    // reverse.
    EXPECT_TRUE(world->Zone("Z2").ZoneUnlockUI->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(world->Zone("Z2").ZoneDisplay->GetSceneObject().ActiveSelf());

    world->Run(1);
    EXPECT_EQ(world->StateOf("Z1"), States::AVAILABLE);
    EXPECT_TRUE(world->Zone("Z1").ZoneDisplay->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(world->Zone("Z1").ZoneUnlockUI->GetSceneObject().ActiveSelf());
    EXPECT_EQ(world->manager->AvailableZones().count(&world->Zone("Z1")), 1u);

    world->Zone("Z2").MarkUnlock();
    world->Run(1);
    EXPECT_EQ(world->StateOf("Z4"), States::AVAILABLE_FOR_UNLOCK);
}

TEST_F(ZoneTest, ABoughtZoneReachedByASecondChainStaysBought)
{
    auto world = Open(0);
    // With this link Z3 is reached from both Z1 and Z2. It is bought before Z2, so Z2's unlock
    // meets a zone that is already AVAILABLE and must not put it back on sale.
    world->Zone("Z2").ChainedZones.push_back(engine::WeakOf<IZone>(&world->Zone("Z3")));
    world->Zone("Z1").MarkUnlock();
    world->Run(1);
    world->Zone("Z3").MarkUnlock();
    world->Run(1);
    world->Zone("Z2").MarkUnlock();
    world->Run(1);
    EXPECT_EQ(world->StateOf("Z3"), States::AVAILABLE);
    EXPECT_TRUE(world->Zone("Z3").ZoneDisplay->GetSceneObject().ActiveSelf());
}

TEST_F(ZoneTest, AFreshWorldTakesItsDefaultsStoresNothingAndAnnouncesItself)
{
    auto world = Open(0);
    EXPECT_EQ(world->StateOf("Z1"), States::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(world->StateOf("Z2"), States::HIDDEN);
    ASSERT_EQ(world->readyData.size(), 1u);
    EXPECT_EQ(world->readyData[0], world->manager);
    // Thirty frames are about half a second, well past the write delay, so a record written for
    // mere defaults would show up here.
    world->Run(30);
    EXPECT_TRUE(world->manager->CurrentPayload().ZoneStateDict.empty());
    const nlohmann::json* stored = world->game->db->GetPayloadJson("ZONEMANAGER_PAYLOAD_KEY1");
    EXPECT_TRUE(!stored || (*stored)["ZoneStateDict"].empty());
    EXPECT_EQ(world->Board("Z1").CoinText->text, "100");
}

TEST_F(ZoneTest, ARestartRestoresEveryZoneAndTheRemainingPrice)
{
    {
        auto world = Open(1000);
        Visitor player;
        world->Trigger("Z1").StartInteraction(player);
        // Z1 has to be bought first, since that is what puts Z3 on sale and lets its board take
        // coins.
        world->game->runner.RunUntil([&] { return world->StateOf("Z1") == States::AVAILABLE; }, 200);
        world->Trigger("Z1").EndInteraction(player);
        // Part of Z3's price is paid.
        world->Trigger("Z3").StartInteraction(player);
        // At 5 coins a frame, 104 is reached after three steps.
        world->game->runner.RunUntil([&] { return world->Board("Z3").RemainingCoinValue() == 104; }, 200);
        world->Trigger("Z3").EndInteraction(player);
        ASSERT_EQ(world->Board("Z3").RemainingCoinValue(), 119 - 15);
        world->Run(10); // the record is written 0.1 s after the last change
        ASSERT_TRUE(world->game->db->CommitDB().Ok());
    }
    auto world = Open(0);
    EXPECT_EQ(world->StateOf("Z1"), States::AVAILABLE);
    EXPECT_EQ(world->StateOf("Z2"), States::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(world->StateOf("Z3"), States::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(world->StateOf("Z4"), States::HIDDEN);
    EXPECT_EQ(world->Board("Z3").RemainingCoinValue(), 104);
    EXPECT_EQ(world->Board("Z3").CoinText->text, "104");
    // Restored straight into its state: no pop-in replayed.
    EXPECT_EQ(world->Zone("Z1").ZoneDisplay->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(world->manager->AvailableZones().count(&world->Zone("Z1")), 1u);
    EXPECT_EQ(world->manager->CurrentPayload().ZoneStateDict.at("Z1_1"), static_cast<int>(States::AVAILABLE));
}

TEST_F(ZoneTest, AStoredStateThatIsNotAZoneStateIsTheDefaultWithOneLogLine)
{
    {
        auto world = Open(0);
        // Z1 gets a number outside the states, Z2 a string where a number belongs, and Z3 a valid
        // 2. Z3's default is HIDDEN, so finding it for sale proves that a good entry is kept
        // beside bad ones.
        world->game->db->SetPayloadJson(
            "ZONEMANAGER_PAYLOAD_KEY1",
            nlohmann::json{{"ZoneStateDict", {{"Z1_1", 7}, {"Z2_1", "open"}, {"Z3_1", 2}}}});
        ASSERT_TRUE(world->game->db->CommitDB().Ok());
    }
    // Must exist before Open, because the stored states are read, and the warnings logged, while
    // World is being constructed.
    engine::LogCapture log;
    auto world = Open(0);
    EXPECT_EQ(world->StateOf("Z1"), States::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(world->StateOf("Z2"), States::HIDDEN);
    EXPECT_EQ(world->StateOf("Z3"), States::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is not a zone state"), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "zone Z1: stored state 7"), 1);

    // The bad entries go with the next write, so the next start is quiet.
    world->Zone("Z4").MarkAvailableForUnlock();
    world->Run(10);
    EXPECT_EQ(world->manager->CurrentPayload().ZoneStateDict.count("Z1_1"), 0u);
    EXPECT_EQ(world->manager->CurrentPayload().ZoneStateDict.count("Z2_1"), 0u);
}

TEST_F(ZoneTest, AZoneFoundPaidButStillForSaleIsBoughtWithoutMoreCoins)
{
    {
        // The game stopped after the last coin, before the zone's record was written.
        auto world = Open(0);
        // Only the price is stored as paid, not a zone state, so Z1 comes back in its default: for
        // sale with nothing left to pay.
        SetPayload<int>(*world->game->db, "ZONE_UNLOCK_UI_KEY_Z1_1", 0);
        ASSERT_TRUE(world->game->db->CommitDB().Ok());
    }
    auto world = Open(40);
    EXPECT_EQ(world->StateOf("Z1"), States::AVAILABLE_FOR_UNLOCK);
    // One frame completes the purchase with no visitor in the zone. The wallet holds 40 so that a
    // wrongly taken coin would be noticed.
    world->Run(1);
    EXPECT_EQ(world->StateOf("Z1"), States::AVAILABLE);
    EXPECT_EQ(world->StateOf("Z2"), States::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(world->Coins(), 40);
}
