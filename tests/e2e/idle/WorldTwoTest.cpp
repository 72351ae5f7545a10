// From world 1 into the tiled world 2 through the shipped scene, headless: world 1's zones bought up
// to the last one (the save near its end), the bot buying it, NEXT WORLD, the greeting, TAP TO
// START, then tile groups bought on their pads; a restart keeps world 2 as it was left.
#include "Modules/SDK-Module/DBManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFind.h"
#include "flow/IGameController.h"
#include "game/GameSession.h"
#include "game/idle/IdleLevel.h"
#include "game/idle/ShopZone.h"
#include "game/idle/WorldCompletion.h"
#include "game/idle/map/ShopZoneItem.h"
#include "game/idle/sim/IdlePlay.h"
#include "game/scenes/FirstScene.h"
#include "idlearcade/map/MapManager.h"
#include "idlearcade/map/MapTile.h"
#include "idlearcade/map/MapTileUnlockTrigger.h"
#include "idlearcade/world/NewWorldPopup.h"
#include "idlearcade/zones/ZoneManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace world_two_test
{
using Tarvix::Tech::IdleArcade::MapManager;
using Tarvix::Tech::IdleArcade::UnlockItemState;

struct WorldRun
{
    WorldRun(const std::filesystem::path& dir, game::BotGoal goal)
        : session(dir), runner(session.World(), 1.0 / 60.0), play(session.World(), runner, goal, 3)
    {
        game::SetFirstGameplayScene(session.World().BuildIndexOf(game::IDLE_ARCADE_SCENE));
        session.Start(0);
    }
    ~WorldRun() { session.Close(); }

    Tarvix::Tech::TarvixSDK& Host() { return *Tarvix::Tech::TarvixSDK::Instance(); }
    int WorldNumber() { return Host().Controller()->CurrentLevelNumber(); }
    MapManager* Map()
    {
        const auto maps = session.World().FindObjectsAssignableTo<MapManager>();
        return maps.empty() ? nullptr : maps.front();
    }
    std::vector<UnlockItemState> TileStates()
    {
        std::vector<UnlockItemState> states;
        if (MapManager* map = Map())
            for (const auto& tile : map->MapTiles)
                states.push_back(tile->CurrentState());
        return states;
    }
    std::string Hud()
    {
        engine::SceneObject* label = session.World().FindObjectByName("LevelText");
        return label ? label->GetComponent<engine::Text>()->text : "";
    }
    bool GreetingShown()
    {
        const auto popups =
            session.World().FindObjectsAssignableTo<Tarvix::Tech::IdleArcade::NewWorldPopup>();
        return !popups.empty() && popups.front()->m_Popup->ActiveSelf();
    }
    // Every zone of world 1 but the last bought, and the coins for that one: where a player stands
    // near the end of world 1.
    void BuyAllButTheLastZone()
    {
        auto* zones = session.World().FindObjectsAssignableTo<Tarvix::Tech::ZoneManager>().front();
        for (const char* id : {"Z1", "Z2", "Z3", "Z4", "Z5"})
            for (const auto& zone : zones->AllZones)
                if (zone->UniqueZoneId == id)
                    zone->MarkUnlock();
        runner.Run(2);
        Tarvix::Tech::CurrencyManager* wallet = nullptr;
        Host().TryGetManager(wallet);
        wallet->SetCurrencyCount(Tarvix::Tech::Bindings::Currency::Coin, 400);
    }

    // Into world 2 through world 1's end, as the bot plays it.
    void ReachWorldTwo()
    {
        ASSERT_TRUE(play.Start());
        BuyAllButTheLastZone();
        ASSERT_TRUE(play.PlayUntil([&] { return Map() && play.View().Ready(); }, 60 * 60));
    }
    // Every tile and zone item of world 2 open but the dearest group's, and the coins for that one.
    void BuyAllButTheLastGroup()
    {
        std::vector<Tarvix::Tech::IdleArcade::MapTileUnlockTrigger*> pads =
            session.World().FindObjectsAssignableTo<Tarvix::Tech::IdleArcade::MapTileUnlockTrigger>(true);
        auto* last = *std::max_element(pads.begin(), pads.end(),
                                       [](const auto* a, const auto* b)
                                       { return a->BaseUnlockCost < b->BaseUnlockCost; });
        for (const auto& tile : Map()->MapTiles)
            if (std::none_of(last->ItemsToUnlock.begin(), last->ItemsToUnlock.end(),
                             [&](const auto& item) { return item.Get() == tile.Get(); }))
                tile->HandleUnlock();
        Map()->RebuildNavigation();
        for (int round = 0; round < 2; ++round) // the sign goes on sale once its shelf is open
        {
            runner.Run(2);
            for (const auto& tile : Map()->MapTiles)
                for (const auto& item : tile->ZoneItems)
                    if (auto* zone = dynamic_cast<game::ShopZoneItem*>(item.Get())->Zone();
                        zone->CurrentZoneState() == Tarvix::Tech::IZone::States::AVAILABLE_FOR_UNLOCK)
                        zone->MarkUnlock();
        }
        runner.Run(2);
        Tarvix::Tech::CurrencyManager* wallet = nullptr;
        Host().TryGetManager(wallet);
        wallet->SetCurrencyCount(Tarvix::Tech::Bindings::Currency::Coin, last->BaseUnlockCost + 10);
    }
    bool Shown(const char* button) { return engine::FindButtonCenter(session.World(), button).has_value(); }

    game::GameSession session;
    engine::HeadlessRunner runner;
    game::IdlePlay play;
};

TEST(WorldTwoTest, TheBotFinishesWorldOneAndOpensTilesInWorldTwoWhichARestartKeeps)
{
    tests::TempDir dir;
    std::vector<UnlockItemState> tiles;
    int coins = 0;
    {
        WorldRun run(dir.Path(), game::BotGoal::Win);
        ASSERT_TRUE(run.play.Start());
        EXPECT_EQ(run.Hud(), "World 1");
        run.BuyAllButTheLastZone();
        // The sign (360), then NEXT WORLD, the greeting and TAP TO START, all pressed by fingers.
        ASSERT_TRUE(
            run.play.PlayUntil([&] { return run.WorldNumber() == 2 && run.GreetingShown(); }, 60 * 60))
            << "world 1 never led to world 2";
        EXPECT_EQ(run.play.WorldsEntered(), 1);
        ASSERT_NE(run.Map(), nullptr);
        ASSERT_TRUE(run.play.PlayUntil([&] { return !run.GreetingShown() && run.play.View().Ready(); }, 600));
        const game::IdleMinute first = run.play.PlayMinute();
        EXPECT_EQ(run.Hud(), "World 2");
        EXPECT_EQ(first.world, 2);
        EXPECT_NE(first.Line().find(",\"world\":2}"), std::string::npos) << first.Line();
        EXPECT_GT(first.customersServed, 0); // the tiled world's shop works from its first minute
        game::IdleMinute last = first;
        for (int minute = 2; minute <= 4; ++minute)
            last = run.play.PlayMinute();
        EXPECT_GE(last.zones, 1);  // the shelf on the start's grass
        EXPECT_GT(last.tiles, 16); // at least one group opened beyond the sixteen start tiles
        EXPECT_GT(last.bills, first.bills);
        tiles = run.TileStates();
        coins = last.coins;
    }
    WorldRun again(dir.Path(), game::BotGoal::Lose);
    ASSERT_TRUE(again.play.Start());
    EXPECT_EQ(again.WorldNumber(), 2);
    EXPECT_EQ(again.Hud(), "World 2");
    EXPECT_FALSE(again.GreetingShown()); // once per world
    EXPECT_EQ(again.TileStates(), tiles);
    EXPECT_EQ(again.play.View().Coins(), coins);
    const game::IdleMinute idle = again.play.PlayMinute();
    EXPECT_EQ(idle.coins, coins); // nothing earned for nobody's work in world 2 either
    EXPECT_EQ(again.TileStates(), tiles);
}

TEST(WorldTwoTest, TheMonkeyNeverStopsTheTiledShop)
{
    tests::TempDir dir;
    {
        WorldRun run(dir.Path(), game::BotGoal::Win);
        run.ReachWorldTwo();
    }
    WorldRun run(dir.Path(), game::BotGoal::Monkey);
    ASSERT_TRUE(run.play.Start());
    ASSERT_NE(run.Map(), nullptr);
    for (int minute = 1; minute <= 2; ++minute)
        run.play.PlayMinute();
    EXPECT_TRUE(run.play.View().Ready());
    EXPECT_GE(run.play.View().Coins(), 0);
}

TEST(WorldTwoTest, TheLastGroupBoughtCompletesTheLastWorldAndTheShopKeepsRunning)
{
    tests::TempDir dir;
    WorldRun run(dir.Path(), game::BotGoal::Win);
    run.ReachWorldTwo();
    ASSERT_TRUE(run.play.PlayUntil([&] { return !run.GreetingShown(); }, 600));
    run.BuyAllButTheLastGroup();
    EXPECT_FALSE(game::WorldCompletion::IsWorldComplete(run.session.World()));
    ASSERT_TRUE(run.play.PlayUntil([&] { return run.Shown(game::IDLE_KEEP_PLAYING_BUTTON); }, 60 * 120))
        << "the last group was never bought";
    EXPECT_TRUE(game::WorldCompletion::IsWorldComplete(run.session.World()));
    EXPECT_FALSE(run.Shown(game::IDLE_NEXT_WORLD_BUTTON)); // there is no world 3
    // Pressed by the bot's finger, the panel goes and the shop goes on earning.
    ASSERT_TRUE(run.play.PlayUntil([&] { return !run.Shown(game::IDLE_KEEP_PLAYING_BUTTON); }, 120));
    const int bills = run.play.View().BillsCollected();
    const game::IdleMinute later = run.play.PlayMinute();
    EXPECT_GT(later.bills, bills);
    EXPECT_EQ(later.tiles, static_cast<int>(run.Map()->MapTiles.size()));
    EXPECT_EQ(run.WorldNumber(), 2);
}

} // namespace world_two_test
