// The shop floor played end to end, headless: TAP TO START, then a scripted thumb on the floating
// joystick, minute by minute; a restart in the same data folder; a world asset that is refused.
#include "support/PlaySupport.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/idle/IdleLevel.h"
#include "game/idle/IdlePlayerTemplate.h"
#include "game/idle/sim/IdlePlay.h"
#include "game/scenes/FirstScene.h"
#include "game/ui/ButtonNames.h"
#include "idlearcade/zones/IZone.h"
#include "idlearcade/zones/ZoneManager.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace
{
using Tarvix::Tech::IZone;

struct ShopFloorRun
{
    ShopFloorRun(const std::filesystem::path& dir, game::BotGoal goal, std::uint32_t seed = 1)
        : session(dir), runner(session.World(), 1.0 / 60.0), play(session.World(), runner, goal, seed)
    {
        game::SetFirstGameplayScene(session.World().BuildIndexOf(game::IDLE_ARCADE_SCENE));
        session.Start(0);
    }
    ~ShopFloorRun() { session.Close(); }

    std::map<std::string, IZone::States> ZoneStates()
    {
        std::map<std::string, IZone::States> states;
        for (auto* manager : session.World().FindObjectsAssignableTo<Tarvix::Tech::ZoneManager>())
            for (const auto& zone : manager->AllZones)
                if (zone && zone->CurrentZoneState())
                    states[zone->UniqueZoneId] = *zone->CurrentZoneState();
        return states;
    }

    game::GameSession session;
    engine::HeadlessRunner runner;
    game::IdlePlay play;
};

TEST(ShopFloorTest, TheBotsFirstThreeMinutesEarnThroughTheJoystickAndBuyTheFirstZone)
{
    tests::TempDir dir;
    ShopFloorRun run(dir.Path(), game::BotGoal::Win);
    ASSERT_TRUE(run.play.Start()) << "the shop floor did not start";
    EXPECT_EQ(run.play.View().Coins(), 0);
    const auto sticks = run.session.World().FindObjectsOfType<engine::Joystick>();
    ASSERT_EQ(sticks.size(), 1u);

    const game::IdleMinute first = run.play.PlayMinute();
    EXPECT_GT(first.itemsStocked, 0);    // goods from the supply point onto the shelves
    EXPECT_GT(first.customersServed, 0); // customers took them and paid at the manned till
    EXPECT_GT(first.bills, 0);           // and the player picked their bills up
    EXPECT_GE(first.zones, 1);           // the first zone is bought within about a minute
    EXPECT_EQ(run.ZoneStates().at("Z1"), IZone::States::AVAILABLE);
    EXPECT_EQ(run.ZoneStates().at("Z2"), IZone::States::AVAILABLE_FOR_UNLOCK); // chained on sale
    EXPECT_EQ(run.ZoneStates().at("Z4"), IZone::States::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(run.ZoneStates().at("Z3"), IZone::States::HIDDEN);

    game::IdleMinute last = first;
    for (int minute = 2; minute <= 3; ++minute)
    {
        const game::IdleMinute now = run.play.PlayMinute();
        EXPECT_GE(now.itemsStocked, last.itemsStocked);
        EXPECT_GT(now.customersServed, last.customersServed) << "minute " << minute;
        EXPECT_GE(now.zones, last.zones);
        EXPECT_LE(now.bills, now.customersServed); // a bill is paid by a served customer
        last = now;
    }
    // Every coin came from a bill: what is held plus what the bought zones cost.
    const int spent = 30 + (run.ZoneStates().at("Z4") == IZone::States::AVAILABLE ? 70 : 0) +
                      (run.ZoneStates().at("Z2") == IZone::States::AVAILABLE ? 120 : 0);
    EXPECT_LE(last.coins + spent, last.bills * 6);
}

TEST(ShopFloorTest, ARestartContinuesTheSameShopAndNothingIsEarnedForFree)
{
    tests::TempDir dir;
    std::map<std::string, IZone::States> before;
    int coins = 0;
    int carried = 0;
    {
        ShopFloorRun run(dir.Path(), game::BotGoal::Win);
        ASSERT_TRUE(run.play.Start());
        run.play.PlayMinute();
        run.play.PlayMinute();
        // Stop with goods in hand.
        ASSERT_TRUE(run.play.PlayUntil([&] { return run.play.View().Carried() > 0; }, 3600));
        before = run.ZoneStates();
        coins = run.play.View().Coins();
        carried = run.play.View().Carried();
    }
    ShopFloorRun again(dir.Path(), game::BotGoal::Lose); // the idler: it touches nothing
    ASSERT_TRUE(again.play.Start());
    EXPECT_EQ(again.ZoneStates(), before);
    EXPECT_EQ(again.play.View().Coins(), coins);
    EXPECT_EQ(again.play.View().Carried(), carried);
    const game::IdleMinute idle = again.play.PlayMinute();
    EXPECT_EQ(idle.coins, coins);
    EXPECT_EQ(idle.itemsStocked, 0);
    EXPECT_EQ(idle.bills, 0);
    EXPECT_EQ(again.ZoneStates(), before);
}

TEST(ShopFloorTest, TheMonkeyNeverStopsTheShop)
{
    tests::TempDir dir;
    ShopFloorRun run(dir.Path(), game::BotGoal::Monkey, 7);
    ASSERT_TRUE(run.play.Start());
    for (int minute = 1; minute <= 2; ++minute)
        run.play.PlayMinute();
    // Wherever it left the player, the shop still works for whoever plays next.
    engine::SceneObject* player = run.session.World().FindObjectByName(game::IDLE_PLAYER_NAME);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(run.play.View().Ready());
    EXPECT_GE(run.play.View().Coins(), 0);
}

// The built command with its output and errors.
int RunTarvixCommand(const std::string& args, std::string& out)
{
    return tests::RunCommand(tests::TarvixCommand(args) + " 2>&1", out);
}

TEST(ShopFloorTest, AWorldThatFailsItsChecksIsRefusedWithTheValidatorsWords)
{
    tests::TempDir dir;
    const std::filesystem::path shipped = std::filesystem::path(TARVIX_SOURCE_DIR) / "game" / "assets";
    const std::filesystem::path assets = dir.Path() / "assets";
    std::filesystem::copy(shipped, assets, std::filesystem::copy_options::recursive);
    std::ifstream in(assets / "idle" / "World1.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string price = "\"price\": 120";
    ASSERT_NE(text.find(price), std::string::npos);
    text.replace(text.find(price), price.size(), "\"price\": -5");
    std::ofstream(assets / "idle" / "World1.json") << text;

    const std::string words = "World1.json: field \"zones[1].price\": -5 is below 0";
    std::string out;
    EXPECT_EQ(RunTarvixCommand("validate " + assets.string(), out), 1);
    EXPECT_NE(out.find(words), std::string::npos) << out;
    EXPECT_EQ(RunTarvixCommand("--assets " + assets.string() + " sim --mode idle --minutes 1 --save-dir " +
                                   (dir.Path() / "save").string(),
                               out),
              1);
    EXPECT_NE(out.find(words), std::string::npos) << out;           // the same words at load
    EXPECT_NE(out.find("did not start"), std::string::npos) << out; // the start screen, no floor
}

} // namespace
