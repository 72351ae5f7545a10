// The win bot at the shipped upgrade desk, headless, through the joystick and taps only: it walks
// onto the desk's pad, presses BUY (or AD: FREE with rewarded ads filled and no coins) and X, and the
// level it bought shows on the floor.
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/GameSession.h"
#include "game/idle/IdleLevel.h"
#include "game/idle/IdlePlayerTemplate.h"
#include "game/idle/IdleShop.h"
#include "game/idle/sim/IdlePlay.h"
#include "game/idle/stock/Till.h"
#include "game/idle/upgrades/UpgradeDesk.h"
#include "game/idle/upgrades/UpgradeEffects.h"
#include "game/scenes/FirstScene.h"
#include "idlearcade/items/StackingSystem.h"
#include "input/NavmeshBasedMovementHandler.h"
#include "support/TempDir.h"
#include "upgrades/UpgradeManager.h"

#include <gtest/gtest.h>

namespace
{
using namespace Tarvix::Tech;

struct UpgradeBotRun
{
    UpgradeBotRun(const std::filesystem::path& dir, engine::AdFill ads)
        : session(dir), runner(session.World(), 1.0 / 60.0),
          play(session.World(), runner, game::BotGoal::Win, 1)
    {
        session.Ads().SetFill(ads);
        game::SetFirstGameplayScene(session.World().BuildIndexOf(game::IDLE_ARCADE_SCENE));
        session.Start(0);
    }
    ~UpgradeBotRun() { session.Close(); }

    engine::World& World() { return session.World(); }
    CurrencyManager& Wallet() { return *TarvixSDK::Instance()->GetManager<CurrencyManager>(); }
    UpgradeManager& Upgrades() { return *World().FindObjectsOfType<UpgradeManager>().front(); }
    int Level(Upgradable line) { return Upgrades().GetCurrentLevelForUpgradable(line); }
    engine::SceneObject& Player() { return *World().FindObjectByName(game::IDLE_PLAYER_NAME); }
    int StackSize() { return Player().GetComponent<IdleArcade::StackingSystem>()->m_MaxAllowedItems; }
    float WalkSpeed() { return Player().GetComponent<NavmeshBasedMovementHandler>()->m_MoveSpeed; }
    game::Till& Till() { return *World().FindObjectsOfType<game::Till>().front(); }
    bool PopupShown() { return World().FindObjectsOfType<game::UpgradeDesk>().front()->IsPopupShown(); }

    game::GameSession session;
    engine::HeadlessRunner runner;
    game::IdlePlay play;
};
} // namespace

TEST(UpgradeBotTest, OnceOnlyTheSignIsLeftTheBotHiresACashierAtTheDesk)
{
    tests::TempDir dir;
    UpgradeBotRun run(dir.Path(), engine::AdFill::NoFill);
    ASSERT_TRUE(run.play.Start());
    const float serve = run.Till().m_ServeInterval;
    ASSERT_EQ(run.Till().m_CashierInterval, 0.0f) << "no cashier before one is hired";
    // The first five zones cost 600: what is left saves for the sign (360), which a level of
    // FAST TILL (60) may cut into and the other lines (64 and more) may not.
    run.Wallet().SetCurrencyCount(Bindings::Currency::Coin, 700);

    ASSERT_TRUE(run.play.PlayUntil([&] { return run.play.View().UpgradesBought() >= 1; }, 60 * 240))
        << "bot task " << run.play.Bot().TaskName();
    EXPECT_EQ(run.play.View().ZonesUnlocked(), run.play.View().ZonesTotal() - 1) << "zones come first";
    EXPECT_EQ(run.Level(Upgradable::CASHIER), 2);
    EXPECT_EQ(run.play.View().UpgradesBought(), 1);
    EXPECT_LT(run.Till().m_ServeInterval, serve);
    EXPECT_FLOAT_EQ(run.Till().m_CashierInterval, game::HIRED_CASHIER_INTERVAL);
    // The bot closes the popup with X and leaves; the hired cashier stands at the till.
    ASSERT_TRUE(run.play.PlayUntil([&] { return !run.PopupShown(); }, 60 * 10));
    run.play.PlayUntil([] { return false; }, 10);
    engine::SceneObject* cashier = run.Till().m_Cashier.Get();
    ASSERT_NE(cashier, nullptr);
    EXPECT_TRUE(cashier->ActiveInHierarchy());
}

TEST(UpgradeBotTest, WithAdsFilledAndNoCoinsTheBotBuysALevelWithARewardedAd)
{
    tests::TempDir dir;
    UpgradeBotRun run(dir.Path(), engine::AdFill::Fill);
    ASSERT_TRUE(run.play.Start());
    ASSERT_EQ(run.play.View().Coins(), 0);
    const int stack = run.StackSize();
    const float walk = run.WalkSpeed();
    ASSERT_TRUE(run.play.PlayUntil([&] { return run.play.View().UpgradesBought() >= 1; }, 60 * 60))
        << "bot task " << run.play.Bot().TaskName();
    EXPECT_EQ(run.play.View().Coins(), 0) << "the level cost no coins";
    std::vector<std::string> rewarded;
    for (const auto& request : run.session.Ads().Requests())
        if (request.format == engine::AdFormat::Rewarded)
            rewarded.push_back(request.placement);
    ASSERT_EQ(rewarded.size(), 1u);
    // The popup opens on the YOU tab: one of its lines, and the floor shows it.
    if (rewarded.front() == "RV_Upgrade_STACK_SIZE")
    {
        EXPECT_EQ(run.Level(Upgradable::STACK_SIZE), 2);
        EXPECT_EQ(run.StackSize(), stack + 1);
    }
    else
    {
        ASSERT_EQ(rewarded.front(), "RV_Upgrade_PLAYER");
        EXPECT_EQ(run.Level(Upgradable::PLAYER), 2);
        EXPECT_FLOAT_EQ(run.WalkSpeed(), walk * (1.0f + game::WALK_GAIN_PER_LEVEL));
    }

    // The bot closes the popup and goes back to work.
    ASSERT_TRUE(run.play.PlayUntil([&] { return !run.PopupShown(); }, 60 * 20));
    ASSERT_TRUE(run.play.PlayUntil([&] { return run.play.View().Carried() > 0; }, 60 * 30));
}
