// The upgrade desk of the shipped shop floor, headless: TAP TO START, the joystick walks the player
// onto the desk's pad, the popup opens, and fingers press its BUY buttons; a level is bought, its
// coins are taken, its effect is on the floor, and after a restart the levels are still there.
#include "game/idle/upgrades/UpgradeDesk.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/idle/IdleLevel.h"
#include "game/idle/IdlePlayerTemplate.h"
#include "game/idle/IdleShop.h"
#include "game/idle/sim/JoystickFinger.h"
#include "game/idle/stock/Till.h"
#include "game/scenes/FirstScene.h"
#include "game/ui/ButtonNames.h"
#include "idlearcade/items/StackingSystem.h"
#include "input/NavmeshBasedMovementHandler.h"
#include "support/ShopFloorFingers.h"
#include "support/TempDir.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/idlearcade/TabButtonUI.h"
#include "upgrades/idlearcade/TabPanelItemUI.h"
#include "upgrades/idlearcade/UpgradeMultiTabBrain.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
using namespace Tarvix::Tech;
using namespace Tarvix::Tech::IdleArcade;

// Drives the shop floor by finger alone and reads the results straight from the live objects.
// DeskRun adds to the shared finger support the desk, its popup's items and tabs, and the values
// that upgrades change. TapToStart must succeed first, since the accessors take the first object
// found and need it to exist. The test then walks onto the pad, buys from two tabs, walks off, and
// opens a second run on the same folder to see what was kept.
struct DeskRun : tests::ShopFloorFingers
{
    using ShopFloorFingers::ShopFloorFingers;

    UpgradeManager& Upgrades() { return *World().FindObjectsOfType<UpgradeManager>().front(); }
    game::UpgradeDesk& Desk() { return *World().FindObjectsOfType<game::UpgradeDesk>().front(); }
    int StackSize() { return Player().GetComponent<StackingSystem>()->m_MaxAllowedItems; }
    float WalkSpeed() { return Player().GetComponent<NavmeshBasedMovementHandler>()->m_MoveSpeed; }
    game::Till& Till() { return *World().FindObjectsOfType<game::Till>().front(); }

    // Hides the inherited version to demand a desk as well, because Desk() calls front() on the
    // list and that is undefined when the list is empty.
    bool TapToStart()
    {
        return ShopFloorFingers::TapToStart() && !World().FindObjectsOfType<game::UpgradeDesk>().empty();
    }

    // The thumb pushes toward (onto: +1) or away from (-1) the desk until `done`, then lets go.
    bool Walk(float toward, const std::function<bool()>& done)
    {
        game::JoystickFinger thumb(fingers, World().FindObjectsOfType<engine::Joystick>().front()->radius);
        const bool reached = runner.RunUntil(
            [&]
            {
                // Measured afresh at each check, so the push keeps pointing along the line to the
                // desk as the player moves.
                const glm::vec3 gap =
                    Desk().GetSceneObject().GetTransform().Position() - Player().GetTransform().Position();
                // Height is left out, as the stick steers on the floor plane. A gap of 3 in x and
                // 4 in z gives a push of 0.6, 0.8, or -0.6, -0.8 when walking away.
                const glm::vec2 push = glm::vec2(gap.x, gap.z) * toward;
                // Normalizing a zero-length vector would divide by zero, so a player standing on
                // the desk's position gets no push.
                thumb.Push(glm::length(push) > 0.01f ? glm::normalize(push) : glm::vec2(0.0f));
                return done();
            },
            600);
        // Lifted even when the limit ran out, so that a later press does not start with the thumb
        // still down. The short run after it lets the floor take in the release.
        thumb.Lift();
        runner.Run(10);
        return reached;
    }

    // Returns a reference, so a missing line has to throw; the exception fails the test instead of
    // handing back something unusable.
    TabPanelItemUI& ItemFor(Upgradable line)
    {
        for (TabPanelItemUI* item : World().FindObjectsOfType<TabPanelItemUI>(true))
            if (item->ThisUpgradable == line)
                return *item;
        throw std::runtime_error("no item for the line");
    }

    // Matched by the text the tab shows, so renaming a tab on screen means changing the titles
    // used in the test.
    TabButtonUI& TabTitled(const std::string& title)
    {
        for (TabButtonUI* tab : World().FindObjectsOfType<UpgradeMultiTabBrain>(true).front()->Tabs())
            if (tab->TabTitle.Get()->text == title)
                return *tab;
        throw std::runtime_error("no tab " + title);
    }
};
} // namespace

TEST(UpgradeDeskTest, TheDeskSellsLevelsThatTheFloorUsesAndKeeps)
{
    // Declared outside the block so the save folder outlives the first run and the second can load
    // it.
    tests::TempDir dir;
    int stackBefore = 0;
    float serveBefore = 0.0f;
    {
        DeskRun run(dir.Path());
        ASSERT_TRUE(run.TapToStart()) << "the shop floor and its desk were not built";
        stackBefore = run.StackSize();
        serveBefore = run.Till().m_ServeInterval;
        // A known purse lets each later balance be worked out exactly from the prices.
        run.Wallet().SetCurrencyCount(Bindings::Currency::Coin, 500);
        EXPECT_FALSE(run.Desk().IsPopupShown());

        ASSERT_TRUE(run.Walk(1.0f, [&] { return run.Desk().IsPopupShown(); }))
            << "the desk's pad never opened the popup";
        // Read before the press, because afterwards the manager is asked about the next level,
        // whose price may differ.
        const int stackPrice = static_cast<int>(run.Upgrades().GetCostOfUpgradeFor(Upgradable::STACK_SIZE));
        // With a price of 0 the coin check below would pass even if nothing had been taken.
        ASSERT_GT(stackPrice, 0);
        TabPanelItemUI& arms = run.ItemFor(Upgradable::STACK_SIZE);
        run.Press(arms.CoinButton.Get());
        EXPECT_EQ(run.Upgrades().GetCurrentLevelForUpgradable(Upgradable::STACK_SIZE), 2);
        EXPECT_EQ(run.Coins(), 500 - stackPrice);
        EXPECT_EQ(run.StackSize(), stackBefore + 1);
        // The label runs one behind the manager's level: level 2 is shown as LVL 1.
        EXPECT_EQ(arms.MinLevelTM.Get()->text, "LVL 1");

        run.Press(run.TabTitled("STAFF").m_Button.Get());
        // With both prices known, the balance must fall by their sum: prices of 60 and 70, say,
        // would leave 370 of the 500.
        const int tillPrice = static_cast<int>(run.Upgrades().GetCostOfUpgradeFor(Upgradable::CASHIER));
        run.Press(run.ItemFor(Upgradable::CASHIER).CoinButton.Get());
        EXPECT_EQ(run.Upgrades().GetCurrentLevelForUpgradable(Upgradable::CASHIER), 2);
        EXPECT_EQ(run.Coins(), 500 - stackPrice - tillPrice);
        // A better till serves faster, so the interval goes down while the other upgraded values
        // go up.
        EXPECT_LT(run.Till().m_ServeInterval, serveBefore);

        run.Press(run.TabTitled("YOU").m_Button.Get());
        const float walkBefore = run.WalkSpeed();
        run.Press(run.ItemFor(Upgradable::PLAYER).CoinButton.Get());
        EXPECT_EQ(run.Upgrades().GetCurrentLevelForUpgradable(Upgradable::PLAYER), 2);
        EXPECT_GT(run.WalkSpeed(), walkBefore);

        ASSERT_TRUE(run.Walk(-1.0f, [&] { return !run.Desk().IsPopupShown(); }))
            << "stepping off kept it open";
    }
    // The first run has been destroyed at the end of its block, so this one has only the folder to
    // learn the levels from.
    DeskRun again(dir.Path());
    ASSERT_TRUE(again.TapToStart());
    EXPECT_EQ(again.Upgrades().GetCurrentLevelForUpgradable(Upgradable::STACK_SIZE), 2);
    // Compared with the value from before the purchase, which shows that the effect is applied
    // again after loading and not just that the level number was stored.
    EXPECT_EQ(again.StackSize(), stackBefore + 1);
    EXPECT_LT(again.Till().m_ServeInterval, serveBefore);
}
