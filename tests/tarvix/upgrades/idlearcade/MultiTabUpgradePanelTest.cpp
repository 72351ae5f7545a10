// The tabbed upgrade panel: a tab with levels (two items, three purchases each per panel level),
// the buttons each coin balance offers, prices as written, a bought line completed, and the
// rewarded ad's placement.
#include "support/TestHost.h"

#include "Modules/SDK-Module/Managers/AdsManager.h"
#include "Modules/UI-Module/TarvixProgressBar.h"
#include "engine/ads/ScriptedAdNetwork.h"
#include "support/TempDir.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/idlearcade/MultiTabUpgradePanel.h"
#include "upgrades/idlearcade/TabButtonUI.h"
#include "upgrades/idlearcade/TabPanelItemUI.h"
#include "upgrades/idlearcade/TabPanelUI.h"
#include "upgrades/idlearcade/UpgradeMultiTabBrain.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using namespace Tarvix::Tech;
using namespace Tarvix::Tech::IdleArcade;
using tarvix_tests::TestHost;

namespace
{
// With LinearRate 0 the price stays at start on each level, so a test can work out what was spent
// as purchases times price: three CASHIER purchases cost 3 * 1500.
UpgradeData::Config TabLine(Upgradable u, int start, int max)
{
    UpgradeData::Config c;
    c.Upgradable = u;
    c.GrowthFunction = GrowthFunction::Linear;
    c.StartingCost = start;
    c.LinearRate = 0;
    c.MaxUpgradeLevel = max;
    return c;
}

engine::Text* TabText(engine::World& world, engine::SceneObject* parent, const std::string& name)
{
    return world.CreateObject(name, parent)->AddComponent<engine::Text>();
}

// Returns the Button component, not the object that carries it; the tab template goes back through
// GetSceneObject() to hang more components on the same object.
engine::Button* TabButton(engine::World& world, engine::SceneObject* parent, const std::string& name)
{
    engine::SceneObject* object = world.CreateObject(name, parent);
    object->AddComponent<engine::Image>();
    return object->AddComponent<engine::Button>();
}

// The fill is an image on a child object, wired by hand here because Fill() below reads the bar
// through m_FillImage.
TarvixProgressBar* TabBar(engine::World& world, engine::SceneObject* parent)
{
    engine::SceneObject* object = world.CreateObject("Bar", parent);
    auto* bar = object->AddComponent<TarvixProgressBar>();
    bar->m_FillImage = engine::WeakOf(world.CreateObject("Fill", object)->AddComponent<engine::Image>());
    return bar;
}

// Tab 0 "STAFF" with levels: CASHIER (price 1500) and PLAYER (price 10), both up to level 10. Tab 1 "SHOP"
// without: STACK_SIZE (price 1500, up to level 2).
class MultiTabPanelTest : public ::testing::Test
{
protected:
    // Declared first so that it is destroyed last: the host is built on this path and has to go
    // before the directory does.
    tests::TempDir dir;
    std::unique_ptr<TestHost> game;
    // After the host: the network unhooks itself from the host's world when it goes.
    std::optional<engine::ScriptedAdNetwork> network;
    // Plain pointers that own nothing. Author sets them to objects made in the host's world, so
    // they are good only as long as game is.
    UpgradeManager* upgrades = nullptr;
    MultiTabUpgradePanel* panel = nullptr;
    UpgradeMultiTabBrain* brain = nullptr;

    void SetUp() override
    {
        // Author works through its h parameter and not through game, because game is not assigned
        // until make_unique has returned.
        game = std::make_unique<TestHost>(dir.Path(), [this](TestHost& h) { Author(h); });
        // The network needs the host's world, so it can only be made after the host. AdFill::Fill
        // is what lets the rewarded-ad test get its reward.
        network.emplace(game->world, engine::AdFill::Fill);
        game->runner.Run(1);
    }

    void Author(TestHost& h)
    {
        engine::World& w = h.world;
        engine::SceneObject* adsNode = w.CreateObject("AdsManager", &h.host->GetSceneObject());
        adsNode->AddComponent<AdsManager>();
        h.host->m_ManagerTransforms.push_back(adsNode->Handle());

        engine::SceneObject* popup = h.AddRect("UpgradePopup", {0, 0}, {540, 960});
        // Switched off before the brain and the panel are added, so both are wired while the popup
        // is closed. The panel's m_PopupParent below is this same object.
        popup->SetActive(false);
        brain = popup->AddComponent<UpgradeMultiTabBrain>();
        brain->m_TabButtonParent = h.AddRect("Tabs", {0, 0}, {540, 80}, popup)->Handle();
        brain->m_TabPanelParent = h.AddRect("Panels", {0, 80}, {540, 880}, popup)->Handle();
        // The capture refers to the host's world and not to anything local to Author, so the
        // template may still run after Author returns, but not once the host is gone.
        brain->m_TabButtonUITemplate = [&w](engine::SceneObject* parent)
        {
            engine::Button* button = TabButton(w, parent, "Tab");
            auto* tab = button->GetSceneObject().AddComponent<TabButtonUI>();
            tab->m_Button = engine::WeakOf(button);
            tab->TabTitle = engine::WeakOf(TabText(w, &button->GetSceneObject(), "Title"));
            return &button->GetSceneObject();
        };
        // Items is an empty object that becomes the parent for the tab's item rows; the bar and
        // the two labels beside it belong to the tab as a whole.
        brain->m_TabPanelUITemplate = [&w](engine::SceneObject* parent)
        {
            engine::SceneObject* object = w.CreateObject("TabPanel", parent);
            auto* tabPanel = object->AddComponent<TabPanelUI>();
            tabPanel->m_ProgressBar = engine::WeakOf(TabBar(w, object));
            tabPanel->m_MinLevelTM = engine::WeakOf(TabText(w, object, "Min"));
            tabPanel->m_MaxLevelTM = engine::WeakOf(TabText(w, object, "Max"));
            tabPanel->m_ItemContentParent = w.CreateObject("Items", object)->Handle();
            return object;
        };
        // Each item carries all three buttons, and the panel chooses among them by switching their
        // objects on and off. The tests read that choice with Shown().
        brain->m_TabPanelItemUITemplate = [&w](engine::SceneObject* parent)
        {
            engine::SceneObject* object = w.CreateObject("Item", parent);
            auto* item = object->AddComponent<TabPanelItemUI>();
            item->m_ProgressBar = engine::WeakOf(TabBar(w, object));
            item->MinLevelTM = engine::WeakOf(TabText(w, object, "Min"));
            item->MaxLevelTM = engine::WeakOf(TabText(w, object, "Max"));
            item->TitleTM = engine::WeakOf(TabText(w, object, "Title"));
            item->SubTitleTM = engine::WeakOf(TabText(w, object, "SubTitle"));
            item->CostTM = engine::WeakOf(TabText(w, object, "Cost"));
            item->CoinButton = engine::WeakOf(TabButton(w, object, "Coin"));
            item->RVButton = engine::WeakOf(TabButton(w, object, "RV"));
            item->AvailableButton = engine::WeakOf(TabButton(w, object, "Available"));
            item->IconImage = engine::WeakOf(w.CreateObject("Icon", object)->AddComponent<engine::Image>());
            return object;
        };

        panel = popup->AddComponent<MultiTabUpgradePanel>();
        panel->m_PopupParent = popup->Handle();
        panel->m_UpgradeMultiTabBrain = engine::WeakOf(brain);
        MultiTabUpgradePanel::TabConfig staff;
        staff.Title = "STAFF";
        // Two items with three purchases each make six per panel level, which is where the sixths
        // in the progress checks come from.
        staff.ShouldSupportLevels = true;
        for (Upgradable u : {Upgradable::CASHIER, Upgradable::PLAYER})
        {
            MultiTabUpgradePanel::ItemConfig item;
            item.ItemTitle = std::string(NameOf(u));
            item.Upgradable = u;
            // CASHIER and PLAYER leave HasMultipleSprites at its default and give a list of icons;
            // the bag below turns it off and gives a single ItemIcon instead.
            item.IconsForLevel.Sprites = {{"ONE"}, {"TWO"}, {"THREE"}};
            staff.PanelConfig.ItemConfigs.push_back(item);
        }
        MultiTabUpgradePanel::TabConfig shop;
        // ShouldSupportLevels is left alone here, which makes this the tab without levels.
        shop.Title = "SHOP";
        MultiTabUpgradePanel::ItemConfig bag;
        bag.HasMultipleSprites = false;
        bag.ItemIcon = {"BAG"};
        bag.Upgradable = Upgradable::STACK_SIZE;
        shop.PanelConfig.ItemConfigs.push_back(bag);
        // The order here is the tab index used by Tab(), State() and Item(): 0 is STAFF, 1 is
        // SHOP.
        panel->m_TabConfig = {staff, shop};

        engine::SceneObject* node = w.CreateObject("Upgrades", &h.host->GetSceneObject());
        upgrades = node->AddComponent<UpgradeManager>();
        auto data = std::make_shared<UpgradeData>();
        data->UpgradeConfigs = {TabLine(Upgradable::CASHIER, 1500, 10), TabLine(Upgradable::PLAYER, 10, 10),
                                TabLine(Upgradable::STACK_SIZE, 1500, 2)};
        upgrades->m_UpgradeData = data;
        // The manager gets the panel as an IUpgradePanel under a type, though the tests in this
        // fixture open it directly through panel or brain.
        upgrades->m_PanelConfigs.push_back(
            {UpgradeManager::PanelType::STYLISTS, engine::WeakOf<IUpgradePanel>(panel)});
        h.host->m_ManagerTransforms.push_back(node->Handle());
    }

    void SetCoins(int coins) { game->currency->SetCurrencyCount(Bindings::Currency::Coin, coins); }
    int Coins() const { return game->currency->GetCurrencyCount(Bindings::Currency::Coin); }
    // at() turns a wrong index into an exception instead of a read past the end.
    TabButtonUI& Tab(int i) { return *brain->Tabs().at(static_cast<std::size_t>(i)); }
    // The brain looks up a tab's state by its button, so the index is turned into a button first.
    // The result is dereferenced unchecked and must therefore exist.
    UpgradeMultiTabBrain::TabConfig& State(int tab) { return *brain->TabConfigFor(Tab(tab)); }
    TabPanelItemUI& Item(int tab, int i)
    {
        return *State(tab).PanelItems.at(static_cast<std::size_t>(i)).Get();
    }
    // The item's coin button, pressed as its click does.
    void BuyWithCoins(int tab, int i, int times = 1)
    {
        // Calls the handler itself, so it goes through even when the button is hidden or not
        // interactable. That lets a test check that the handler refuses a purchase on its own.
        for (int n = 0; n < times; ++n)
            Item(tab, i)._HandleUpgradeBtnClick();
    }
    // Tells only whether the button's object is switched on. A capped item's coin button is shown
    // and yet not interactable, so tests check the two separately.
    static bool Shown(const engine::Weak<engine::Button>& b)
    {
        return b.Get()->GetSceneObject().ActiveSelf();
    }
    // Reads the amount as drawn at this frame, which lags behind the state while a bar animates;
    // call Settle() first when the final value matters.
    static float Fill(const engine::Weak<TarvixProgressBar>& bar)
    {
        return bar.Get()->m_FillImage.Get()->FillAmount();
    }
    static std::string Label(const engine::Weak<engine::Text>& t) { return t.Get()->text; }
    // At 60 frames a second, 150 frames are 2.5 seconds.
    void Settle() { game->runner.Run(150); } // past every bar's second of animation
};
} // namespace

TEST_F(MultiTabPanelTest, AnItemBoughtThreeTimesWaitsAtItsCapUntilTheOtherCatchesUp)
{
    SetCoins(100000);
    panel->ShowPopup();
    EXPECT_EQ(Label(Item(0, 0).CostTM), "1.5K$"); // the coin formatter with levels
    BuyWithCoins(0, 0, 3);
    BuyWithCoins(0, 1, 1);
    Settle();
    // 4500 for CASHIER and 10 for PLAYER leave 95490, so the closed button further down cannot be
    // due to a lack of coins.
    EXPECT_EQ(Coins(), 100000 - 3 * 1500 - 10);
    // Three CASHIER purchases and one PLAYER purchase make four of the six.
    EXPECT_FLOAT_EQ(State(0).Progress, 4.0f / 6.0f);
    EXPECT_EQ(State(0).MinPanelLevel, 1);
    TabPanelItemUI& capped = Item(0, 0);
    EXPECT_FLOAT_EQ(Fill(capped.m_ProgressBar), 1.0f);
    // At its cap the item keeps its coin button in view but dead, and the ad is not offered
    // either, so neither way of paying can get past the cap.
    EXPECT_TRUE(Shown(capped.CoinButton));
    EXPECT_FALSE(capped.CoinButton.Get()->IsInteractable());
    EXPECT_FALSE(Shown(capped.RVButton));
    TabPanelItemUI& behind = Item(0, 1);
    // PLAYER has one of its three purchases. The tolerance is for a value that was reached by
    // animation.
    EXPECT_NEAR(Fill(behind.m_ProgressBar), 1.0f / 3.0f, 1e-4);
    EXPECT_TRUE(behind.CoinButton.Get()->IsInteractable());
    EXPECT_NEAR(Fill(State(0).TabPanelUI.Get()->m_ProgressBar), 4.0f / 6.0f, 1e-4);

    // Repainting on the next opening keeps the cap.
    panel->HidePopup();
    panel->ShowPopup();
    EXPECT_FALSE(Item(0, 0).CoinButton.Get()->IsInteractable());
    // Lines start at level 1, so three purchases give level 4; closing and opening the popup must
    // not change it.
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::CASHIER), 4);
}

TEST_F(MultiTabPanelTest, TheSixthPurchaseCompletesPanelLevelOneAndOpensLevelTwo)
{
    SetCoins(100000);
    panel->ShowPopup();
    BuyWithCoins(0, 0, 3);
    BuyWithCoins(0, 1, 2);
    Settle();
    TabPanelUI& tabPanel = *State(0).TabPanelUI.Get();
    // Five of six purchases are done, so the panel level must not have moved yet.
    EXPECT_EQ(Label(tabPanel.m_MinLevelTM), "LVL 1");

    BuyWithCoins(0, 1, 1);
    game->runner.Run(30); // half way: the tab's bar is filling toward 1
    // The bar stood at 5/6 before the purchase. Being above that now shows that it fills up first
    // and does not jump straight back to empty.
    EXPECT_GT(Fill(tabPanel.m_ProgressBar), 5.0f / 6.0f);
    Settle();
    EXPECT_FLOAT_EQ(Fill(tabPanel.m_ProgressBar), 0.0f);
    EXPECT_EQ(State(0).MinPanelLevel, 2);
    EXPECT_EQ(Label(tabPanel.m_MinLevelTM), "LVL 2");
    EXPECT_EQ(Label(tabPanel.m_MaxLevelTM), "LVL 3");
    // CASHIER was capped and PLAYER has just reached its third purchase; the new panel level has
    // to empty both bars and open both buttons again.
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(Label(Item(0, i).MinLevelTM), "LVL 2");
        EXPECT_EQ(Label(Item(0, i).MaxLevelTM), "LVL 3");
        EXPECT_FLOAT_EQ(Fill(Item(0, i).m_ProgressBar), 0.0f);
        EXPECT_TRUE(Shown(Item(0, i).CoinButton));
        EXPECT_TRUE(Item(0, i).CoinButton.Get()->IsInteractable()) << "item " << i;
    }
    BuyWithCoins(0, 0, 1);
    // Level 1 plus three purchases on the first panel level and one on the second gives 5.
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::CASHIER), 5);
}

TEST_F(MultiTabPanelTest, ExactlyThePriceOffersTheAdWhichRaisesTheLevelWithoutTakingCoins)
{
    SetCoins(10);
    panel->ShowPopup();
    // This reference is kept while the popup is shown again several times, so the test relies on
    // ShowPopup repainting the items and not rebuilding them.
    TabPanelItemUI& item = Item(0, 1);
    // The coin button needs strictly more coins than the price: 10 coins for a price of 10 bring
    // the ad, 11 bring the coin button.
    EXPECT_FALSE(Shown(item.CoinButton));
    EXPECT_TRUE(Shown(item.RVButton));
    SetCoins(11);
    // Shown again so that the buttons are painted for the new balance.
    panel->ShowPopup();
    EXPECT_TRUE(Shown(item.CoinButton));
    EXPECT_FALSE(Shown(item.RVButton));

    SetCoins(10);
    panel->ShowPopup();
    item._HandleRVBtnClick();
    // The reward comes some frames after the click, so the test waits up to 600 frames, ten
    // seconds. ASSERT ends the test here because the checks below mean nothing without the reward.
    ASSERT_TRUE(game->runner.RunUntil(
        [&] { return upgrades->GetCurrentLevelForUpgradable(Upgradable::PLAYER) == 2; }, 600));
    EXPECT_EQ(Coins(), 10);
    Settle();
    // A level gained from the ad counts toward the panel level like a bought one: one of three.
    EXPECT_NEAR(Fill(item.m_ProgressBar), 1.0f / 3.0f, 1e-4);
}

TEST_F(MultiTabPanelTest, ACompletedLineWithoutLevelsShowsOnlyAvailableAndMinusOne)
{
    SetCoins(2000);
    // Goes straight to the brain without ShowPopup, so the item has to be painted by the tab
    // change alone.
    brain->ChangeTab(Tab(1));
    TabPanelItemUI& bag = Item(1, 0);
    EXPECT_EQ(Label(bag.CostTM), "1500$"); // plain digits without levels
    EXPECT_FALSE(bag.m_ProgressBar.Get()->GetSceneObject().ActiveSelf());
    BuyWithCoins(1, 0);
    EXPECT_EQ(Coins(), 500);
    // One purchase takes the line from level 1 to its maximum of 2. The price is then -1, and it
    // is written out as it stands.
    EXPECT_EQ(Label(bag.CostTM), "-1$");
    EXPECT_TRUE(Shown(bag.AvailableButton));
    EXPECT_FALSE(Shown(bag.CoinButton));
    EXPECT_FALSE(Shown(bag.RVButton));
    BuyWithCoins(1, 0); // nothing left to sell, not for -1 coins either
    // Charging the price of -1 would have raised the balance to 501.
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::STACK_SIZE), 2);
}

TEST_F(MultiTabPanelTest, TabsSwitchTheirPanelsAndGrowTheActiveButton)
{
    panel->ShowPopup();
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(Label(Tab(1).TabTitle), "SHOP");
    // Goes through the button's own click event, so the link from the button to the brain is
    // tested too.
    Tab(1).m_Button.Get()->OnClick.Invoke();
    game->runner.Run(30);
    EXPECT_EQ(brain->ActiveTab(), &Tab(1));
    EXPECT_FALSE(State(0).TabPanelUI.Get()->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(State(1).TabPanelUI.Get()->GetSceneObject().ActiveSelf());
    // Thirty frames, half a second, are enough for the active button to reach 1.2 while the other
    // one rests at 1.
    EXPECT_NEAR(Tab(1).GetSceneObject().GetTransform().LocalScale().x, 1.2f, 1e-4);
    EXPECT_NEAR(Tab(0).GetSceneObject().GetTransform().LocalScale().x, 1.0f, 1e-4);
    panel->HidePopup();
    EXPECT_FALSE(panel->IsShown());
}

TEST(TabPanelItemSpriteTest, LevelsPastTheListRepeatItsIcons)
{
    // Needs no world or host, since the index depends only on the level and the sprite list.
    TabPanelItemUI item;
    // With an empty list the index is still 0, which points at nothing, so a caller has to check
    // the list before using it.
    EXPECT_EQ(item.CurrentLevelToSpriteIndex(5), 0); // no sprites at all
    item.SpriteList.Sprites = {{"A"}, {"B"}, {"C"}};
    // Levels count from 1 and indices from 0, so the index is (level - 1) modulo the list size:
    // with three icons, level 5 gives 4 % 3 = 1 and level 7 gives 6 % 3 = 0.
    const std::pair<int, int> cases[] = {{1, 0}, {3, 2}, {4, 0}, {5, 1}, {7, 0}};
    for (const auto& [level, index] : cases)
        EXPECT_EQ(item.CurrentLevelToSpriteIndex(level), index) << "level " << level;
}
