// The shop floor's two upgrade stations, headless: the joystick walks the player onto a station's
// pad, fingers press the popup's BUY and X. The till's closes the camera in on the till a second
// before its popup shows and hires a cashier; the door's lets customers in more often.
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/idle/IdleLevel.h"
#include "game/idle/IdlePlayerTemplate.h"
#include "game/idle/customers/ShopCustomerManager.h"
#include "game/idle/sim/IdleMonkey.h"
#include "game/idle/sim/JoystickFinger.h"
#include "game/idle/stock/PlayerPad.h"
#include "game/idle/stock/Till.h"
#include "game/idle/upgrades/UpgradeStations.h"
#include "game/scenes/FirstScene.h"
#include "game/ui/ButtonNames.h"
#include "support/ShopFloorFingers.h"
#include "support/TempDir.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/idlearcade/UpgradeItemUI.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
using namespace Tarvix::Tech;

// Lookups go through the world by name or type on every call. Station() dereferences what it finds
// and Level() takes front() without a check, so a test must assert TapToStart() before using them.
struct StationRun : tests::ShopFloorFingers
{
    using ShopFloorFingers::ShopFloorFingers;

    // A line nobody has bought yet counts as level 1, so the first purchase reads as 2.
    int Level(Upgradable line)
    {
        return World().FindObjectsOfType<UpgradeManager>().front()->GetCurrentLevelForUpgradable(line);
    }
    game::UpgradeStation& Station(const char* name)
    {
        return *World().FindObjectByName(name)->GetComponent<game::UpgradeStation>();
    }
    // The tests compare this distance only as a share of one measured earlier, so it needs no
    // fixed camera position.
    float CameraTo(const engine::SceneObject& object)
    {
        return glm::distance(engine::Camera::Main(World())->GetTransform().Position(),
                             object.GetTransform().Position());
    }

    // Hides the base method of the same name. The station is looked up only once the base has
    // succeeded, and a null result turns the answer false.
    bool TapToStart()
    {
        return ShopFloorFingers::TapToStart() && World().FindObjectByName(game::TILL_STATION_NAME);
    }

    // The thumb pushes toward the station until `done`, then lets go.
    bool WalkTo(const char* station, const std::function<bool()>& done)
    {
        // The finger gets the joystick's own radius, while Push() below is given a direction no
        // longer than 1.
        game::JoystickFinger thumb(fingers, World().FindObjectsOfType<engine::Joystick>().front()->radius);
        const engine::SceneObject* target = World().FindObjectByName(station);
        const bool reached = runner.RunUntil(
            [&]
            {
                // Measured again on each call, because the player moves between frames. Height is
                // dropped: only x and z count toward the pad.
                const glm::vec3 gap = target->GetTransform().Position() - Player().GetTransform().Position();
                const glm::vec2 push(gap.x, gap.z);
                // Three units away gives a full push of 1, 0.4 away a push of 0.4, so the player
                // slows near the centre. Within 0.05 the push is zero, which also keeps
                // normalize() from dividing by a zero length.
                thumb.Push(glm::length(push) > 0.05f
                               ? glm::normalize(push) * std::min(1.0f, glm::length(push))
                               : glm::vec2(0.0f));
                return done();
            },
            900);
        // The thumb is lifted after a timeout too, so no held finger mixes with the taps that
        // follow. The five extra frames mean the caller resumes a little after `done` came true.
        thumb.Lift();
        runner.Run(5);
        return reached;
    }

    // The search includes inactive objects, because tests ask for an item while its popup is still
    // hidden. With no match it throws, which fails the test instead of handing out a bad
    // reference.
    IdleArcade::UpgradeItemUI& ItemFor(Upgradable line)
    {
        for (auto* item : World().FindObjectsOfType<IdleArcade::UpgradeItemUI>(true))
            if (item->Upgradable == line)
                return *item;
        throw std::runtime_error("no item for the line");
    }
};
} // namespace

// The 100 coins are chosen for two results from one purchase: the first level costs 60 and leaves
// 40, which is too little for the 100 the next one asks.
TEST(UpgradeStationTest, TheTillsStationZoomsOntoTheTillThenSellsACashier)
{
    tests::TempDir dir;
    StationRun run(dir.Path());
    ASSERT_TRUE(run.TapToStart()) << "the shop floor and its stations were not built";
    game::Till& till = *run.World().FindObjectsOfType<game::Till>().front();
    run.Wallet().SetCurrencyCount(Bindings::Currency::Coin, 100);
    game::UpgradeStation& station = run.Station(game::TILL_STATION_NAME);
    // Taken before the walk, as the baseline for both camera checks below.
    const float farAway = run.CameraTo(till.GetSceneObject());

    // The station reports its popup as shown from the moment it starts opening, so this wait ends
    // while the BUY button is still inactive.
    ASSERT_TRUE(run.WalkTo(game::TILL_STATION_NAME, [&] { return station.IsPopupShown(); }));
    engine::Button* buy = run.ItemFor(Upgradable::CASHIER).CoinButton.Get();
    EXPECT_FALSE(buy->GetSceneObject().ActiveInHierarchy())
        << "the camera moves first, the popup a second later";
    // With the five frames WalkTo() ran at its end, 75 frames have passed by the checks below,
    // which need both the camera move and the delayed popup.
    run.runner.Run(70);
    EXPECT_LT(run.CameraTo(till.GetSceneObject()), 0.7f * farAway) << "the camera closed in on the till";
    EXPECT_EQ(run.ItemFor(Upgradable::CASHIER).ItemLevelPlaceholder.Get()->text, "Level 1");

    run.Press(buy);
    EXPECT_EQ(run.Level(Upgradable::CASHIER), 2);
    EXPECT_EQ(run.Coins(), 40);
    EXPECT_EQ(run.ItemFor(Upgradable::CASHIER).ItemLevelPlaceholder.Get()->text, "Level 2");
    EXPECT_EQ(run.ItemFor(Upgradable::CASHIER).CoinTextPlaceholder.Get()->text, "100$");
    EXPECT_FALSE(buy->IsInteractable()) << "40 coins do not cover 100";
    EXPECT_TRUE(till.m_Cashier.Get()->ActiveInHierarchy()) << "the hired cashier stands at the till";

    run.Press(engine::FindButton(run.World(), game::TILL_POPUP_CLOSE));
    EXPECT_FALSE(station.IsPopupShown());
    EXPECT_FALSE(buy->GetSceneObject().ActiveInHierarchy());
    // No finger pushes the joystick here, so the player stays on the pad. The wait gives the
    // camera time to return and the station time to reopen by mistake.
    run.runner.Run(120);
    // A share of 0.9 rather than the full distance, since the baseline was taken with the player
    // at the start and not on the pad.
    EXPECT_GT(run.CameraTo(till.GetSceneObject()), 0.9f * farAway) << "the camera went back to the player";
    EXPECT_FALSE(station.IsPopupShown()) << "closed with X, it stays shut while the player stays";
}

TEST(UpgradeStationTest, TheDoorsStationSellsAGreeterWhoLetsCustomersInMoreOften)
{
    tests::TempDir dir;
    StationRun run(dir.Path());
    ASSERT_TRUE(run.TapToStart());
    auto* customers = run.World().FindObjectsOfType<game::ShopCustomerManager>().front();
    // Copied before the purchase, because buying the greeter changes the field itself.
    const float every = customers->m_CheckInterval;
    // One coin short of the price. The missing coin is added while the popup is open, so BUY has
    // to follow the wallet without being reopened.
    run.Wallet().SetCurrencyCount(Bindings::Currency::Coin, 79);
    game::UpgradeStation& station = run.Station(game::DOOR_STATION_NAME);

    ASSERT_TRUE(run.WalkTo(game::DOOR_STATION_NAME, [&] { return station.IsPopupShown(); }));
    run.runner.Run(30); // the item scales in
    engine::Button* buy = run.ItemFor(game::GREETER_LINE).CoinButton.Get();
    EXPECT_FALSE(buy->IsInteractable()) << "79 coins do not cover 80";
    run.Wallet().SetCurrencyCount(Bindings::Currency::Coin, 80);
    run.runner.Run(2);
    EXPECT_TRUE(buy->IsInteractable()) << "a coin more while it is open, and BUY wakes";
    run.Press(buy);
    EXPECT_EQ(run.Level(game::GREETER_LINE), 2);
    EXPECT_EQ(run.Coins(), 0);
    // Level 2 applies the gain once, as a divisor: a gain of 0.25 would turn an interval of 4 into
    // 3.2.
    EXPECT_FLOAT_EQ(customers->m_CheckInterval, every / (1.0f + game::GREET_GAIN_PER_LEVEL));
}

TEST(UpgradeStationTest, CarelessTapsOnTheOpenPopupsBuyOnlyWhatIsPaidAndNothingSticks)
{
    const char* names[] = {game::TILL_STATION_NAME, game::DOOR_STATION_NAME};
    const Upgradable lines[] = {Upgradable::CASHIER, game::GREETER_LINE};
    for (std::uint32_t seed = 1; seed <= 4; ++seed)
    {
        tests::TempDir dir;
        StationRun run(dir.Path());
        ASSERT_TRUE(run.TapToStart());
        run.session.Ads().SetFill(engine::AdFill::Fill);
        run.Wallet().SetCurrencyCount(Bindings::Currency::Coin, 400);
        // Odd seeds (1 and 3) take the door, even ones (2 and 4) the till, so each station gets
        // two runs, each with a fresh save.
        const std::size_t which = seed % 2;
        game::UpgradeStation& station = run.Station(names[which]);
        ASSERT_TRUE(run.WalkTo(names[which], [&] { return station.IsPopupShown(); })) << "seed " << seed;
        run.runner.Run(80); // the till's popup follows its camera by a second; items scale in

        // Taps anywhere on and around the popup (but its X) while the player stands: each level
        // bought is paid for with its price, never more.
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> x(0.0f, 540.0f), y(160.0f, 360.0f); // under MENU
        UpgradeManager& upgrades = *run.World().FindObjectsOfType<UpgradeManager>().front();
        int bought = 0;
        for (int tap = 0; tap < 120; ++tap)
        {
            // Level, price and coins are read before the tap, since a purchase moves the price on
            // to the next level. For the cashier at level 1 with 400 coins, a hit must leave 340.
            const int level = run.Level(lines[which]);
            const int price = static_cast<int>(upgrades.GetCostOfUpgradeFor(lines[which]));
            const int coins = run.Coins();
            const glm::vec2 at(x(random), y(random));
            // A point such as (500, 200) is skipped but (500, 230) is tapped. Skipped points still
            // use up one of the 120 rounds.
            if (at.x > 455.0f && at.y < 215.0f)
                continue; // X closes it for the stay: tested on its own
            run.fingers.Tap(engine::ScriptTime::Next(), at);
            run.runner.Run(8);
            if (run.Level(lines[which]) != level)
            {
                // One tap may raise the level by one step at most. A failed ASSERT leaves the
                // whole test, so later seeds do not run.
                ASSERT_EQ(run.Level(lines[which]), level + 1);
                ASSERT_EQ(run.Coins(), coins - price) << "seed " << seed;
                ++bought;
            }
            else
                ASSERT_EQ(run.Coins(), coins) << "nothing bought, nothing taken";
        }
        // Without this the loop could pass with every tap missing BUY.
        EXPECT_GT(bought, 0) << "a hundred and twenty taps hit BUY now and then; seed " << seed;

        // Then the monkey wanders off: no popup outlives the player's stay on its pad.
        game::IdleMonkey monkey(run.fingers, 90.0f, seed);
        for (int frame = 0; frame < 60 * 20; ++frame)
        {
            monkey.Act(engine::Time::UnscaledNow());
            run.runner.Run(1);
            // Both stations are checked after each frame, as the monkey may wander onto the other
            // pad as well.
            for (const char* name : names)
                if (run.Station(name).IsPopupShown())
                    ASSERT_NE(run.Station(name).m_Pad.Get()->Player(), nullptr) << name << ", seed " << seed;
        }
    }
}
