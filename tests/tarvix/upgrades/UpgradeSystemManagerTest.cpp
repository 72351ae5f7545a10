/*
 * Tests a row of upgrade buttons against a running test host: prices, coin charges, saved levels,
 * reset and visibility. The fixture builds a scene with two upgrades, COINS and CUT, and an
 * UpgradeSystemManager that creates its buttons through a template supplied here. Tests set the
 * coin balance, then click through the manager or tap a button by name, and read the result from
 * the balance, the level, the button texts and the raised events. Restarting on the same folder
 * shows what was saved.
 */
#include "support/TestHost.h"

#include "support/TempDir.h"
#include "upgrades/UpgradeButton.h"
#include "upgrades/UpgradeDataPojo.h"
#include "upgrades/UpgradeSystemManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

using namespace Tarvix::Tech;
using tarvix_tests::TestHost;

namespace
{
// The price is initial + growth * level, with levels counted from 0. COINS therefore costs 40,
// then 70, and stops at its limit of 2.
Upgrade UpgradeRowLinear(const char* name, int limit, float initial, float growth)
{
    Upgrade u;
    u.upgradeName = name;
    u.limit = limit;
    u.upgradgeType = UpgradeProgress::LINEAR;
    u.initialValue = initial;
    u.upgradeCostGrowth = growth;
    return u;
}

// Holds one running game at a time together with pointers into it. The helpers read through
// upgrades and game, so they work on whichever game StartGame built last.
class UpgradeRowTest : public ::testing::Test
{
protected:
    tests::TempDir dir;
    std::unique_ptr<TestHost> game;
    UpgradeSystemManager* upgrades = nullptr;
    // Index of the upgrade in each OnUpgrade event, in the order heard.
    std::vector<int> raised;
    // Read while StartGame builds the catalogue, so a change takes effect at the next StartGame
    // and not in the running game.
    bool keepResets = false;

    void SetUp() override { StartGame(); }

    // A start of the game: the same save folder, the catalogue authored anew.
    void StartGame()
    {
        // The old game goes before the new host is built on the same folder, and the pointer into
        // it is cleared first.
        upgrades = nullptr;
        game.reset();
        game = std::make_unique<TestHost>(
            dir.Path(),
            [this](TestHost& h)
            {
                engine::SceneObject* node = h.world.CreateObject("Upgrades", &h.host->GetSceneObject());
                engine::SceneObject* canvas = h.world.CreateObject("Row", node);
                canvas->AddComponent<engine::Canvas>();
                upgrades = node->AddComponent<UpgradeSystemManager>();
                Upgrade coins = UpgradeRowLinear("COINS", 2, 40, 30);
                // A growth of 0 keeps the price at 99.9 for every level, which lets the tests look
                // at how a fraction is shown and charged.
                Upgrade cut = UpgradeRowLinear("CUT", 5, 99.9f, 0);
                cut.ShouldAllowReset = !keepResets;
                upgrades->upgradesReference = {coins, cut};
                upgrades->m_noOfButtons = UpgradeSystemManager::NoOfButtons::TWO;
                upgrades->m_ContentParent = canvas->Handle();
                // Builds one button of the row. The object name, "Upgrade" plus the index, is what
                // TapButton looks for, and buttons 180 wide stand 200 apart so that they do not
                // overlap.
                upgrades->m_buttonTemplate = [&h](engine::Transform& parent, int i)
                {
                    engine::Button* b = h.AddButton("Upgrade" + std::to_string(i), {20.0f + 200 * i, 400},
                                                    {180, 100}, &parent.Owner());
                    auto* face = b->GetSceneObject().AddComponent<UpgradeButton>();
                    // Name is created before Cost, which makes them child 0 and child 1. The
                    // helpers below find the price by that position, so the order must not change.
                    face->m_btnName =
                        engine::WeakOf(h.AddRect("Name", {0, 0}, {180, 30}, &b->GetSceneObject())
                                           ->AddComponent<engine::Text>());
                    face->m_cost = engine::WeakOf(h.AddRect("Cost", {0, 60}, {180, 30}, &b->GetSceneObject())
                                                      ->AddComponent<engine::Text>());
                    return &b->GetSceneObject();
                };
                h.host->m_ManagerTransforms.push_back(node->Handle());
            });
        game->runner.Run(1);
        // The event source belongs to the current game, so each start has to register again.
        game->events->StartListening(Bindings::Events::OnUpgrade,
                                     TarvixEvent::Of(this, &UpgradeRowTest::OnUpgrade));
    }
    void OnUpgrade(const std::any& data)
    {
        // The cast throws if the event carries any other type, which would make the test fail
        // instead of recording a wrong index.
        raised.push_back(std::any_cast<const UpgradeDataPojo&>(data).index);
    }
    void TearDown() override
    {
        // The listener is bound to this fixture, so it is removed while both the fixture and the
        // game still exist. It must name the same event and method as the registration.
        if (game)
            game->events->StopListening(Bindings::Events::OnUpgrade,
                                        TarvixEvent::Of(this, &UpgradeRowTest::OnUpgrade));
    }
    int Coins() { return game->currency->GetCurrencyCount(Bindings::Currency::Coin); }
    void SetCoins(int n) { game->currency->SetCurrencyCount(Bindings::Currency::Coin, n); }
    engine::Button* ButtonOf(int i)
    {
        return upgrades->Buttons()[static_cast<std::size_t>(i)]->GetComponent<engine::Button>();
    }
    float PriceAlpha(int i)
    {
        // Child 1 is the price text; its alpha is 1 when the price is within reach and lower when
        // it is faded.
        return upgrades->Buttons()[static_cast<std::size_t>(i)]
            ->GetTransform()
            .GetChild(1)
            ->Owner()
            .GetComponent<engine::Text>()
            ->color.a;
    }
    std::string PriceText(int i)
    {
        return upgrades->Buttons()[static_cast<std::size_t>(i)]
            ->GetTransform()
            .GetChild(1)
            ->Owner()
            .GetComponent<engine::Text>()
            ->text;
    }
};

// One click on the COINS upgrade, from a given balance and level.
struct ClickCase
{
    const char* name;
    int coins;
    int levelBefore; // bought before the click, with coins given for them
    bool buys;
};

// UpgradeRowTest already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class UpgradeClickTable : public UpgradeRowTest, public ::testing::WithParamInterface<ClickCase>
{
};
} // namespace

TEST_P(UpgradeClickTable, AClickBuysOnlyWhatItMay)
{
    const ClickCase& c = GetParam();
    // 1000 coins cover either COINS price, so these purchases succeed whatever balance the case
    // itself uses.
    for (int i = 0; i < c.levelBefore; ++i)
    {
        SetCoins(1000);
        upgrades->OnUpgradeButtonClick(0);
    }
    ASSERT_EQ(upgrades->GetUpgradeLvlOf(0), c.levelBefore);
    // The purchases above raised events too; without this the check for exactly one event would
    // fail.
    raised.clear();
    SetCoins(c.coins);
    // Read before the click, because a purchase changes it. It is needed both for the expected
    // charge and to show that a refused click leaves the price alone.
    const float price = upgrades->GetUpgradeCostOf(0);
    // Short of coins the button still takes the press (to say why); at the limit it does not.
    EXPECT_EQ(ButtonOf(0)->IsInteractable(), c.levelBefore < 2);
    // At the limit the price is not faded although nothing can be bought, so full alpha means
    // either affordable or complete.
    EXPECT_EQ(PriceAlpha(0) == 1.0f, c.buys || c.levelBefore == 2) << "a price out of reach is faded";
    upgrades->OnUpgradeButtonClick(0);
    if (c.buys)
    {
        EXPECT_EQ(Coins(), c.coins - static_cast<int>(price));
        EXPECT_EQ(upgrades->GetUpgradeLvlOf(0), c.levelBefore + 1);
        EXPECT_EQ(raised, std::vector<int>{0});
        // The formula continues at the limit: buying the second level gives 40 + 30 * 2 = 100,
        // although no third level can be bought.
        EXPECT_FLOAT_EQ(upgrades->GetUpgradeCostOf(0), 40 + 30 * (c.levelBefore + 1.0f));
    }
    else
    {
        EXPECT_EQ(Coins(), c.coins) << "no charge";
        EXPECT_EQ(upgrades->GetUpgradeLvlOf(0), c.levelBefore) << "no level";
        EXPECT_TRUE(raised.empty()) << "no event";
        EXPECT_FLOAT_EQ(upgrades->GetUpgradeCostOf(0), price);
    }
}

// 40 and 39 sit on either side of the first price, and 70 is exactly the second. The 5000 coins
// show that the limit, not the balance, refuses the last click.
INSTANTIATE_TEST_SUITE_P(Coins, UpgradeClickTable,
                         ::testing::Values(ClickCase{"ExactlyEnough", 40, 0, true},
                                           ClickCase{"OneCoinShort", 39, 0, false},
                                           ClickCase{"ExactlyEnoughForTheSecond", 70, 1, true},
                                           ClickCase{"AtTheLimitWithPlenty", 5000, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeRowTest, TheButtonsShowNamePriceAndMaxAndTheirRealTapBuys)
{
    EXPECT_EQ(upgrades->Buttons()[0]->GetTransform().GetChild(0)->Owner().GetComponent<engine::Text>()->text,
              "COINS");
    EXPECT_EQ(PriceText(0), "40");
    // 99.9 shows as 99; with 99 coins the float price is still out of reach.
    SetCoins(99);
    EXPECT_EQ(PriceText(1), "99");
    EXPECT_LT(PriceAlpha(1), 1.0f);
    SetCoins(100);
    EXPECT_EQ(PriceAlpha(1), 1.0f) << "the row follows the balance";
    // Goes through the button in the scene rather than calling OnUpgradeButtonClick, so it also
    // proves that the button is connected to the manager.
    ASSERT_TRUE(game->TapButton("Upgrade1"));
    EXPECT_EQ(Coins(), 1) << "99.9 takes 99 coins";
    EXPECT_EQ(upgrades->GetUpgradeLvlOf(1), 1);
    // Enough for both COINS levels, 40 + 70, which brings the upgrade to its limit of 2.
    SetCoins(1000);
    upgrades->OnUpgradeButtonClick(0);
    upgrades->OnUpgradeButtonClick(0);
    EXPECT_EQ(PriceText(0), "MAX");
    EXPECT_FALSE(ButtonOf(0)->IsInteractable());
}

TEST_F(UpgradeRowTest, LevelsAndPricesSurviveARestartAndTheResetSparesWhatItMust)
{
    SetCoins(1000);
    upgrades->OnUpgradeButtonClick(0);
    upgrades->OnUpgradeButtonClick(1);
    // Without the commit the next start would not find these purchases in the save folder.
    ASSERT_TRUE(game->db->CommitDB().Ok());
    keepResets = true; // the CUT upgrade is kept by the reset from now on
    StartGame();
    EXPECT_EQ(upgrades->GetUpgradeLvlOf(0), 1);
    // One level bought: 40 + 30 * 1 = 70. The price follows from the restored level.
    EXPECT_FLOAT_EQ(upgrades->GetUpgradeCostOf(0), 70);
    EXPECT_EQ(upgrades->GetUpgradeLvlOf(1), 1);
    // Stored under "upgrades" plus the index, so the order of the catalogue decides which upgrade
    // a saved level belongs to. The pointer is checked first because the next line reads through
    // it.
    ASSERT_NE(game->db->GetPayloadJson("upgrades0"), nullptr);
    EXPECT_EQ(game->db->GetPayloadJson("upgrades0")->at("Level").get<int>(), 1);

    // COINS returns to level 0 and its first price, while CUT, built with ShouldAllowReset off in
    // this start, keeps its level.
    upgrades->Reset();
    EXPECT_EQ(upgrades->GetUpgradeLvlOf(0), 0);
    EXPECT_FLOAT_EQ(upgrades->GetUpgradeCostOf(0), 40);
    EXPECT_EQ(upgrades->GetUpgradeLvlOf(1), 1);
}

TEST_F(UpgradeRowTest, TheRowHidesWhenTheLevelStartsAndComesBackWithTheNextLevel)
{
    ASSERT_NE(upgrades->CanvasObject(), nullptr);
    EXPECT_TRUE(upgrades->CanvasObject()->ActiveSelf());
    // Hiding and showing is driven by these two events alone; the test does not call the manager
    // to do it.
    game->events->TriggerEvent(Bindings::Events::OnGameStart);
    EXPECT_FALSE(upgrades->CanvasObject()->ActiveSelf());
    game->events->TriggerEvent(Bindings::Events::OnLevelLoaded);
    EXPECT_TRUE(upgrades->CanvasObject()->ActiveSelf());
}
