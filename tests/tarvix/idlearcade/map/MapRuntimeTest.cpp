// A tiled map at run time, built from the map maker's layout the way a world builds it: a tile
// group bought on its pad one coin a frame, its neighbours and zone items put on sale, the walkable
// surface reaching the opened floor, and every state and half-paid price kept over a restart.
#include "support/TestHost.h"

#include "idlearcade/map/IZoneItem.h"
#include "idlearcade/map/MapBuild.h"
#include "idlearcade/map/MapMaker.h"
#include "idlearcade/map/MapManager.h"
#include "idlearcade/map/MapNavSurface.h"
#include "idlearcade/map/MapTile.h"
#include "idlearcade/map/MapTileUnlockTrigger.h"
#include "idlearcade/map/UnlockUI.h"
#include "support/TempDir.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Text.h"
#include "idlearcade/player/IdleArcadePlayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace map_runtime_test
{
using namespace Tarvix::Tech::IdleArcade;
using S = UnlockItemState;
using tarvix_tests::TestHost;

// One constant both paints the pictures and keys ColorSettings, so each pixel finds its colour
// setting.
constexpr MapColor Floor{0, 200, 0, 255};

// Three columns of two rows: tiles 0, 1 (column 0), 2, 3, 4, 5. Tiles 0 and 1 are open; the group
// of 2, 3, 4 is on sale for 30 after tile 0; tile 5, for 10, waits hidden until tile 4 opens. Tile 0
// has a shelf; tile 3 a shelf and a zone opened by hand only.
MapLayout RuntimeLayout()
{
    MapPicture picture;
    picture.file = "runtime.png";
    picture.width = 3;
    picture.height = 2;
    // Each pass appends one pixel of four bytes, so the 3 x 2 picture ends with 24 bytes, as its
    // width and height require.
    for (int i = 0; i < 6; ++i)
        picture.rgba.insert(picture.rgba.end(), Floor.begin(), Floor.end());
    MapObject map;
    map.file = "runtime.json";
    // Tiles are numbered up each column, so tile 4 is column 2, row 0, and with this spacing
    // stands at x = 8. The path checks below rely on that point.
    map.Spacing = 4.0f;
    map.ColorSettings = {{Floor, "Floor", "Grass"}};
    // Zones are numbered across the whole map in this order: tile 3's shelf is recorded as ZONE_1
    // and its gate as ZONE_2. The last flag marks a zone opened by hand only.
    map.ZoneSettings = {{0, {{"shelf", 5, {}, {}, false}}},
                        {3, {{"shelf", 5, {}, {}, false}, {"gate", 5, {}, {}, true}}}};
    // Each entry gives the tiles, the price, the tile it follows and whether it starts hidden.
    // Tile 1 is in no group, and the tests expect it open from the start although the list below
    // names only tile 0.
    map.TileUnlockSettings = {{{2, 3, 4}, 30, 0, false, {}, {}, {}, {}}, {{5}, 10, 4, true, {}, {}, {}, {}}};
    map.TileToBeAvailableAtStart = {0};
    engine::Result<MapLayout> layout = MakeMap(picture, map);
    EXPECT_TRUE(layout.Ok()) << layout.Error();
    return *layout;
}

// A world with the runtime map built in it. Making a second one on the same directory after the
// first is destroyed stands for a restart, since what the database committed there is all that
// carries over.
struct Map
{
    Map(const std::filesystem::path& dir, int coins) : host(std::make_unique<TestHost>(dir))
    {
        // Set before the map is built, and on a restart too, so each test knows the exact wallet
        // whatever an earlier run left in the directory.
        host->currency->SetCurrencyCount(Tarvix::Tech::Bindings::Currency::Coin, coins);
        MapParts parts;
        // The label's text component is handed to the UnlockUI, which is how Label() can later
        // read the price shown on the pad.
        parts.label = [](engine::SceneObject& label, UnlockUI& ui)
        { ui.CoinLabel = engine::WeakOf(label.AddComponent<engine::Text>()); };
        parts.pad = [](engine::SceneObject& pad)
        {
            auto* box = pad.AddComponent<engine::BoxCollider>();
            box->size = {2.0f, 2.0f, 2.0f};
            // A trigger lets the player's collider enter the pad instead of being pushed off it.
            box->isTrigger = true;
        };
        engine::SceneObject* level = host->world.CreateObject("Level");
        manager = BuildMap(RuntimeLayout(), *level, parts);
        host->runner.Run(1); // the pads start
    }

    MapTile& Tile(int n) { return *manager->MapTiles[static_cast<std::size_t>(n)].Get(); }
    IZoneItem& Zone(int tile, int k) { return *Tile(tile).ZoneItems[static_cast<std::size_t>(k)].Get(); }
    // Tiles 2, 3 and 4 are sold together, and their pad is reached through the first of them. The
    // cast holds because this layout gives tile 2 a MapTileUnlockTrigger.
    MapTileUnlockTrigger& Pad() { return static_cast<MapTileUnlockTrigger&>(*Tile(2).UnlockTrigger.Get()); }
    std::string Label() { return Tile(2).UnlockUI->CoinLabel->text; }
    int Coins() { return host->currency->GetCurrencyCount(Tarvix::Tech::Bindings::Currency::Coin); }
    MapNavSurface& Surface() { return *manager->m_MainNavMeshSurface.Get(); }
    std::vector<S> States()
    {
        std::vector<S> states;
        for (int i = 0; i < 6; ++i)
            states.push_back(Tile(i).CurrentState());
        return states;
    }

    std::unique_ptr<TestHost> host;
    // Not owned: it points at a component in the host's world, so it is valid only as long as host
    // is.
    MapManager* manager = nullptr;
};

// Asks for a complete path as well as a found one, so a path that stops short at the edge of the
// opened floor does not count as reaching the goal.
bool Reaches(const glm::vec3& from, const glm::vec3& to)
{
    engine::NavMeshPath path;
    return engine::NavMesh::CalculatePath(from, to, path) && path.complete;
}

TEST(MapRuntime, APaidGroupOpensInOneGoAndOffersWhatDependsOnIt)
{
    tests::TempDir dir;
    Map map(dir.Path(), 100);
    EXPECT_EQ(map.States(), (std::vector<S>{S::AVAILABLE, S::AVAILABLE, S::AVAILABLE_FOR_UNLOCK,
                                            S::AVAILABLE_FOR_UNLOCK, S::AVAILABLE_FOR_UNLOCK, S::HIDDEN}));
    EXPECT_EQ(map.Zone(0, 0).CurrentState(), S::AVAILABLE_FOR_UNLOCK);
    EXPECT_TRUE(map.Pad().GetSceneObject().ActiveSelf());
    EXPECT_EQ(map.Label(), "30");
    EXPECT_EQ(map.Surface().BuildCount(), 1);
    EXPECT_FALSE(Reaches({0.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f})); // tile 4: for sale, no pad on it

    map.Pad().StartUnlock();
    // One frame short of the price: 29 coins at one a frame leave 30 - 29 = 1 to pay and 100 - 29
    // = 71 in the wallet. The group must still be closed, as nothing opens for part of the price.
    map.host->runner.Run(29);
    EXPECT_EQ(map.Pad().RemainingCost(), 1);
    EXPECT_EQ(map.Label(), "1");
    EXPECT_EQ(map.Coins(), 71);
    EXPECT_EQ(map.Tile(3).CurrentState(), S::AVAILABLE_FOR_UNLOCK);
    map.host->runner.Run(1);

    EXPECT_EQ(map.Coins(), 70); // exactly the price
    // The last coin opens all three tiles in the same frame, and tile 4 opening brings tile 5 out
    // of hiding and puts it on sale.
    EXPECT_EQ(map.States(), (std::vector<S>{S::AVAILABLE, S::AVAILABLE, S::AVAILABLE, S::AVAILABLE,
                                            S::AVAILABLE, S::AVAILABLE_FOR_UNLOCK}));
    EXPECT_EQ(map.Zone(3, 0).CurrentState(), S::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(map.Zone(3, 1).CurrentState(), S::HIDDEN); // opened by hand only
    EXPECT_FALSE(map.Pad().GetSceneObject().ActiveSelf());
    EXPECT_FALSE(map.Tile(2).UnlockUI->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(map.Tile(4).DisplayObject->ActiveSelf());
    EXPECT_TRUE(map.Tile(5).UnlockTrigger->GetSceneObject().ActiveSelf()); // the next group's pad
    EXPECT_EQ(map.Surface().BuildCount(), 2); // once for the group, not once per tile
    EXPECT_TRUE(Reaches({0.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}));

    // The arguments are the tile and the zone's place on it. Tile 3 has zones 0 and 1, so 0-based
    // index 2 below names none and the call returns false.
    EXPECT_TRUE(map.manager->ManualUnlock(3, 1));
    EXPECT_EQ(map.Zone(3, 1).CurrentState(), S::AVAILABLE);
    EXPECT_FALSE(map.manager->ManualUnlock(3, 2));
}

// The inner block destroys the first world before the second opens the same directory, so the
// remainder can only come from what was committed there.
TEST(MapRuntime, AnEmptyWalletStopsTheDrainAndTheRemainderOutlivesARestart)
{
    tests::TempDir dir;
    {
        Map map(dir.Path(), 12);
        map.Pad().StartUnlock();
        // Longer than the coins last: 12 frames empty the wallet, and the remaining 28 must
        // neither take it below zero nor lower the price past 30 - 12 = 18.
        map.host->runner.Run(40);
        EXPECT_EQ(map.Coins(), 0);
        EXPECT_EQ(map.Pad().RemainingCost(), 18);
        EXPECT_FALSE(map.Pad().IsReducingCoins());
        EXPECT_EQ(map.Tile(2).CurrentState(), S::AVAILABLE_FOR_UNLOCK);
        // The drain is ended before the commit, so the price written to disk is the settled one.
        map.Pad().EndUnlock();
        ASSERT_TRUE(map.host->db->CommitDB().Ok());
    }
    // Exactly the remainder: had the price gone back to 30, these 18 coins could not open the
    // group.
    Map map(dir.Path(), 18);
    EXPECT_EQ(map.Pad().RemainingCost(), 18);
    EXPECT_EQ(map.Label(), "18");
    map.Pad().StartUnlock();
    map.host->runner.Run(18);
    EXPECT_EQ(map.Coins(), 0);
    EXPECT_EQ(map.Tile(4).CurrentState(), S::AVAILABLE);
}

TEST(MapRuntime, ARestartRestoresEveryStateWithoutReplayingChains)
{
    tests::TempDir dir;
    {
        Map map(dir.Path(), 100);
        map.Pad().StartUnlock();
        map.host->runner.Run(30);
        ASSERT_EQ(map.Tile(4).CurrentState(), S::AVAILABLE);
        // States are recorded by item id, MAP_ for tiles and ZONE_ for zones. An item whose state
        // never changed has no entry, so a reader must allow for a missing key.
        const auto& record = map.manager->CurrentMapState().ItemIdToStateDict;
        EXPECT_EQ(record.at("MAP_2"), S::AVAILABLE);
        EXPECT_EQ(record.at("MAP_5"), S::AVAILABLE_FOR_UNLOCK);
        EXPECT_EQ(record.at("ZONE_1"), S::AVAILABLE_FOR_UNLOCK);
        EXPECT_EQ(record.count("ZONE_2"), 0u); // the manual zone never changed
        ASSERT_TRUE(map.host->db->CommitDB().Ok());
    }
    // With no coins in the wallet, the open tiles can only come from the stored states. Tile 5
    // must be on sale and no further, which shows that restoring does not push the chain on.
    Map map(dir.Path(), 0);
    EXPECT_EQ(map.States(), (std::vector<S>{S::AVAILABLE, S::AVAILABLE, S::AVAILABLE, S::AVAILABLE,
                                            S::AVAILABLE, S::AVAILABLE_FOR_UNLOCK}));
    EXPECT_EQ(map.Zone(3, 0).CurrentState(), S::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(map.Zone(3, 1).CurrentState(), S::HIDDEN);
    EXPECT_FALSE(map.Tile(2).UnlockTrigger->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(map.Tile(5).UnlockTrigger->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Reaches({0.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}));
}

TEST(MapRuntime, TheMainPlayerSteppingOnAndOffThePadPaysAndStoresTheRest)
{
    tests::TempDir dir;
    Map map(dir.Path(), 10);
    engine::PhysicsWorld::Of(map.host->world);
    engine::SceneObject* body = map.host->world.CreateObject("Player");
    // Starts over tile 0, away from the pad, so the first check proves that standing elsewhere on
    // the map does not start the drain.
    body->GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
    body->AddComponent<engine::SphereCollider>()->radius = 0.4f;
    auto* player = body->AddComponent<IdleArcadePlayer>();
    map.host->runner.Run(5);
    EXPECT_FALSE(map.Pad().IsReducingCoins());

    body->GetTransform().SetPosition(map.Pad().GetTransform().Position() + glm::vec3(0.0f, 0.5f, 0.0f));
    // At one coin a frame, five frames cannot use up ten coins, so the drain is still running
    // here. The 20 frames after it empty the wallet and leave 30 - 10 = 20 to pay.
    map.host->runner.Run(5);
    EXPECT_TRUE(map.Pad().IsReducingCoins());
    map.host->runner.Run(20);
    EXPECT_EQ(map.Coins(), 0);
    EXPECT_EQ(map.Pad().RemainingCost(), 20);

    body->GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
    map.host->runner.Run(5);
    // Read from the database without a commit: stepping off the pad is enough to put the remainder
    // there.
    const auto stored = map.host->db->GetPayloadJson(map.Pad().DBKey());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->at("RemainingCost"), 20);

    // Someone else on the pad pays nothing.
    map.host->currency->SetCurrencyCount(Tarvix::Tech::Bindings::Currency::Coin, 10);
    // Changed while the player is off the pad, so the next step onto it is a fresh entry. The ten
    // coins just put back would show any payment.
    player->m_IsTheMainPlayer = false;
    body->GetTransform().SetPosition(map.Pad().GetTransform().Position() + glm::vec3(0.0f, 0.5f, 0.0f));
    map.host->runner.Run(10);
    EXPECT_EQ(map.Coins(), 10);
}

// Two groups on sale from the start, the second also chained to the first: bought second first, it
// stays open when the first's chain offers it again (its pad was spent: on sale again, it would be
// a floor that vanished for good).
TEST(MapRuntime, AGroupBoughtOutOfItsChainsOrderStaysOpen)
{
    tests::TempDir dir;
    MapPicture picture;
    picture.file = "row.png";
    picture.width = 3;
    picture.height = 1;
    for (int i = 0; i < 3; ++i)
        picture.rgba.insert(picture.rgba.end(), Floor.begin(), Floor.end());
    MapObject data;
    data.file = "row.json";
    data.Spacing = 4.0f;
    data.ColorSettings = {{Floor, "Floor", "Grass"}};
    data.TileUnlockSettings = {{{1}, 10, 0, false, {}, {}, {}, {}}, {{2}, 10, 1, false, {}, {}, {}, {}}};
    data.TileToBeAvailableAtStart = {0};
    engine::Result<MapLayout> layout = MakeMap(picture, data);
    ASSERT_TRUE(layout.Ok()) << layout.Error();
    TestHost host(dir.Path());
    // No label or pad parts are supplied, so the map must work without them; the unlocks below are
    // triggered directly instead of by a player.
    MapManager* manager = BuildMap(*layout, *host.world.CreateObject("Level"), MapParts{});
    host.runner.Run(1);
    MapTile& second = *manager->MapTiles[2].Get();
    ASSERT_EQ(second.CurrentState(), S::AVAILABLE_FOR_UNLOCK);
    // The second group goes first. Opening tile 1 next runs the chain that offers tile 2, which
    // must leave a tile already AVAILABLE as it is. No frame runs in between, so both unlocks take
    // effect within the call.
    second.UnlockTrigger->TriggerUnlock();
    manager->MapTiles[1]->UnlockTrigger->TriggerUnlock();
    EXPECT_EQ(manager->MapTiles[1]->CurrentState(), S::AVAILABLE);
    EXPECT_EQ(second.CurrentState(), S::AVAILABLE);
    EXPECT_TRUE(second.DisplayObject->ActiveSelf());
    EXPECT_FALSE(second.UnlockTrigger->GetSceneObject().ActiveSelf());
}

} // namespace map_runtime_test
