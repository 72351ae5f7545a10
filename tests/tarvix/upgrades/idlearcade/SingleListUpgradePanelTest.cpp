// The one-list upgrade popups: "at least the price" opens a coin button, a purchase shows the new
// level and price at once, the stand-alone popup follows its zoom camera by a second, and items
// scale in one after another.
#include "support/TestHost.h"

#include "support/TempDir.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/idlearcade/SingleTabUpgradePanel.h"
#include "upgrades/idlearcade/UpgradeItemUI.h"
#include "upgrades/idlearcade/UpgradePanelManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Tarvix::Tech;
using namespace Tarvix::Tech::IdleArcade;
using tarvix_tests::TestHost;

namespace
{
// Each level adds 10 to the price: a line starting at 50 costs 50, then 60. Levels start at 1, so
// a maximum of 3 allows two purchases.
UpgradeData::Config ListLine(Upgradable u, int start, int max)
{
    UpgradeData::Config c;
    c.Upgradable = u;
    c.GrowthFunction = GrowthFunction::Linear;
    c.StartingCost = start;
    c.LinearRate = 10;
    c.MaxUpgradeLevel = max;
    return c;
}

// Both popups use this template. The returned function keeps a reference to the world, so it must
// not be called once the world is gone.
ObjectTemplate ListItemTemplate(engine::World& w)
{
    return [&w](engine::SceneObject* parent)
    {
        engine::SceneObject* object = w.CreateObject("Item", parent);
        auto* item = object->AddComponent<UpgradeItemUI>();
        item->IconPlaceholder = engine::WeakOf(w.CreateObject("Icon", object)->AddComponent<engine::Image>());
        item->ItemTitle = engine::WeakOf(w.CreateObject("Title", object)->AddComponent<engine::Text>());
        item->ItemLevelPlaceholder =
            engine::WeakOf(w.CreateObject("Level", object)->AddComponent<engine::Text>());
        item->CoinTextPlaceholder =
            engine::WeakOf(w.CreateObject("Price", object)->AddComponent<engine::Text>());
        engine::SceneObject* coin = w.CreateObject("Coin", object);
        coin->AddComponent<engine::Image>();
        item->CoinButton = engine::WeakOf(coin->AddComponent<engine::Button>());
        return object;
    };
}

// CASHIER 50 (+10 a level, up to 3), PLAYER 20, STACK_SIZE 30 and STYLIST_1 40 in both popups.
class SingleListPanelTest : public ::testing::Test
{
protected:
    tests::TempDir dir;
    std::unique_ptr<TestHost> game;
    UpgradeManager* upgrades = nullptr;
    SingleTabUpgradePanel* single = nullptr;
    UpgradePanelManager* standalone = nullptr;
    // A plain object in place of a camera; the tests look only at whether it is switched on.
    engine::SceneObject* zoomCamera = nullptr;

    void SetUp() override
    {
        game = std::make_unique<TestHost>(dir.Path(), [this](TestHost& h) { Author(h); });
        game->runner.Run(1);
    }

    void Author(TestHost& h)
    {
        engine::World& w = h.world;
        // The order here is the order of the items in both popups: items[0] is CASHIER and
        // items[3] is STYLIST_1.
        const Upgradable lines[] = {Upgradable::CASHIER, Upgradable::PLAYER, Upgradable::STACK_SIZE,
                                    Upgradable::STYLIST_1};
        engine::SceneObject* node = w.CreateObject("Upgrades", &h.host->GetSceneObject());
        upgrades = node->AddComponent<UpgradeManager>();
        auto data = std::make_shared<UpgradeData>();
        data->UpgradeConfigs = {ListLine(lines[0], 50, 3), ListLine(lines[1], 20, 9),
                                ListLine(lines[2], 30, 9), ListLine(lines[3], 40, 9)};
        upgrades->m_UpgradeData = data;
        h.host->m_ManagerTransforms.push_back(node->Handle());

        engine::SceneObject* popup = h.AddRect("SinglePopup", {0, 0}, {540, 960});
        popup->SetActive(false);
        single = popup->AddComponent<SingleTabUpgradePanel>();
        // Popup and content parent are the same object, so the items hang directly under the
        // popup.
        single->m_PopupParent = popup->Handle();
        single->m_ItemContentParent = popup->Handle();
        single->m_UpgradeItemTemplate = ListItemTemplate(w);
        // Filled by position, unlike the named assignments for the stand-alone popup below, so
        // this depends on the order of the struct's members.
        for (Upgradable u : lines)
            single->m_UpgradablesToDisplay.push_back({{std::string(NameOf(u))}, std::string(NameOf(u)), u});
        // The tests open this popup through the manager, which finds the panel by the HAIRSTYLES
        // type, so the type here and in those calls must agree.
        upgrades->m_PanelConfigs.push_back(
            {UpgradeManager::PanelType::HAIRSTYLES, engine::WeakOf<IUpgradePanel>(single)});

        engine::SceneObject* standalonePopup = h.AddRect("StandalonePopup", {0, 0}, {540, 960});
        standalonePopup->SetActive(false);
        zoomCamera = w.CreateObject("ZoomCamera");
        zoomCamera->SetActive(false);
        // The component sits on an object of its own and not on the popup, so switching the popup
        // off does not switch the component off. It is not registered with the UpgradeManager; its
        // test calls it directly.
        standalone = w.CreateObject("UpgradePanelManager")->AddComponent<UpgradePanelManager>();
        standalone->m_PopupParent = standalonePopup->Handle();
        standalone->m_ItemContentParent = standalonePopup->Handle();
        standalone->m_UpgradeItemTemplate = ListItemTemplate(w);
        for (Upgradable u : lines)
        {
            UpgradePanelManager::Config config;
            config.Title = std::string(NameOf(u));
            config.Upgradable = u;
            standalone->m_UpgradablesToDisplay.push_back(config);
        }
    }

    void SetCoins(int coins) { game->currency->SetCurrencyCount(Bindings::Currency::Coin, coins); }
    int Coins() const { return game->currency->GetCurrencyCount(Bindings::Currency::Coin); }
    // Tells whether the coin button takes clicks, not whether it can be seen.
    static bool Live(const engine::Weak<UpgradeItemUI>& item)
    {
        return item.Get()->CoinButton.Get()->IsInteractable();
    }
    static std::string Text(const engine::Weak<engine::Text>& t) { return t.Get()->text; }
};
} // namespace

TEST_F(SingleListPanelTest, ExactlyThePriceIsEnoughAndAPurchaseShowsTheNextLevelAtOnce)
{
    SetCoins(50);
    upgrades->ShowPopup(UpgradeManager::PanelType::HAIRSTYLES);
    const auto& items = single->Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(Live(items[0])); // 50 for 50 coins
    EXPECT_EQ(Text(items[0].Get()->CoinTextPlaceholder), "50$");
    EXPECT_EQ(Text(items[0].Get()->ItemLevelPlaceholder), "Level 1");

    items[0].Get()->HandleUpgradeBtnClick();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::CASHIER), 2);
    EXPECT_EQ(Text(items[0].Get()->ItemLevelPlaceholder), "Level 2");
    EXPECT_EQ(Text(items[0].Get()->CoinTextPlaceholder), "60$") << "written as the panel first wrote it";
    // The balance is 0 and the next level costs 60.
    EXPECT_FALSE(Live(items[0]));
    // PLAYER costs 20 and could be bought before this purchase emptied the wallet, so its button
    // has to close although its own line did not change.
    EXPECT_FALSE(Live(items[1])) << "told of the purchase, the panel checks every button";

    items[0].Get()->HandleUpgradeBtnClick(); // too few coins: nothing
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::CASHIER), 2);
}

TEST_F(SingleListPanelTest, ACompleteLineIsNeverSoldForMinusOne)
{
    SetCoins(1000);
    upgrades->ShowPopup(UpgradeManager::PanelType::HAIRSTYLES);
    const auto& item = single->Items()[0];
    item.Get()->HandleUpgradeBtnClick();
    // The price was 50 for the first purchase and 60 for this one.
    item.Get()->HandleUpgradeBtnClick(); // level 3: complete
    EXPECT_EQ(Coins(), 1000 - 50 - 60);
    EXPECT_EQ(Text(item.Get()->CoinTextPlaceholder), "MAX");
    EXPECT_FALSE(Live(item));
    // The handler is called past the closed button, so it has to refuse by itself; the balance
    // must neither fall nor gain a coin from a price of -1.
    item.Get()->HandleUpgradeBtnClick();
    EXPECT_EQ(Coins(), 1000 - 50 - 60);
}

TEST_F(SingleListPanelTest, ItemsScaleInOneAfterAnother)
{
    // The items and their delays are there before the popup has been opened for the first time.
    const auto& items = single->Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FLOAT_EQ(items[0].Get()->ScaleInDelay(), 0.2f);
    // The first delay is 0.2 s and each later item adds 0.1 s, so the fourth waits 0.2 + 3 * 0.1 =
    // 0.5 s.
    EXPECT_FLOAT_EQ(items[3].Get()->ScaleInDelay(), 0.5f);
    upgrades->ShowPopup(UpgradeManager::PanelType::HAIRSTYLES);
    game->runner.Run(26); // 0.43 s: the first is in (0.2 + 0.2 s), the fourth not yet started
    EXPECT_GT(items[0].Get()->GetSceneObject().GetTransform().LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(items[3].Get()->GetSceneObject().GetTransform().LocalScale().x, 0.0f);
    // 56 frames in all, about 0.93 s, are past the fourth item's end at 0.5 + 0.2 = 0.7 s.
    game->runner.Run(30);
    EXPECT_FLOAT_EQ(items[3].Get()->GetSceneObject().GetTransform().LocalScale().x, 1.0f);
}

TEST_F(SingleListPanelTest, TheStandalonePopupFollowsItsCameraBySecondAndClosesWithIt)
{
    SetCoins(100);
    standalone->ShowPopup(zoomCamera);
    // The camera goes on within the call itself, before any frame has run; only the popup waits.
    EXPECT_TRUE(zoomCamera->ActiveSelf());
    // 54 frames are 0.9 s, just short of the second, and the 12 more below make 1.1 s, just past
    // it. The margin on both sides keeps the test from depending on the exact frame.
    game->runner.Run(54);
    EXPECT_FALSE(standalone->m_PopupParent.Get()->ActiveSelf());
    game->runner.Run(12);
    EXPECT_TRUE(standalone->m_PopupParent.Get()->ActiveSelf());

    const auto& items = standalone->Items();
    ASSERT_EQ(items.size(), 4u);
    items[0].Get()->HandleUpgradeBtnClick(); // 100 - 50 leaves 50: STYLIST_1 (40) still, CASHIER's 60 not
    EXPECT_EQ(Text(items[0].Get()->ItemLevelPlaceholder), "Level 2");
    EXPECT_FALSE(Live(items[0]));
    SetCoins(1000); // the recheck 0.1 s later reads the wallet again
    // Nine frames are 0.15 s, enough for one recheck.
    game->runner.Run(9);
    EXPECT_TRUE(Live(items[0]));
    items[0].Get()->HandleUpgradeBtnClick(); // level 3 of 3
    game->runner.Run(9);
    // 940 coins are left, so only the maximum level can be what closes the button.
    EXPECT_FALSE(Live(items[0])) << "at its maximum level the line's button is shut";

    // No frame runs between this call and the checks, so the camera and the popup must both go off
    // within it.
    standalone->HidePopup();
    EXPECT_FALSE(zoomCamera->ActiveSelf());
    EXPECT_FALSE(standalone->m_PopupParent.Get()->ActiveSelf());
}
