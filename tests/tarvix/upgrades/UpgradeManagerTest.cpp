// The idle-arcade upgrade lines: prices from the data asset, levels kept across starts, and the
// lines a faulty store or asset leaves without a price.
#include "support/TestHost.h"

#include "Modules/SDK-Module/DBManager.h"
#include "Modules/SDK-Module/DBManagerPayload.h"
#include "support/TempDir.h"
#include "upgrades/CostFunctions.h"
#include "upgrades/UpgradeManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

using namespace Tarvix::Tech;
using tarvix_tests::TestHost;

namespace
{
// Takes both growth settings; the growth function decides which one affects the price, so the
// other may hold any value.
UpgradeData::Config LineConfig(Upgradable u, GrowthFunction growth, int start, float rate, int linear,
                               int max)
{
    UpgradeData::Config c;
    c.Upgradable = u;
    c.GrowthFunction = growth;
    c.StartingCost = start;
    c.GrowthRate = rate;
    c.LinearRate = linear;
    c.MaxUpgradeLevel = max;
    return c;
}

// Runs a real UpgradeManager inside a test host. StartGame can be called again within a test to
// act as a restart on the same save folder.
class UpgradeManagerTest : public ::testing::Test
{
protected:
    // Declared before game, so it is destroyed after it and the save folder outlasts the host that
    // uses it.
    tests::TempDir dir;
    std::unique_ptr<TestHost> game;
    // Borrowed from the scene of the current game, so it is valid only until game is reset.
    UpgradeManager* upgrades = nullptr;
    // Each upgrade event as line and new level. StartGame does not clear it.
    std::vector<std::pair<Upgradable, int>> heard;

    void SetUp() override { StartGame(); }

    void StartGame()
    {
        // The pointer is cleared and the old game destroyed before a new host opens the same
        // folder, so two games never share it.
        upgrades = nullptr;
        game.reset();
        // CASHIER costs 10 more per level up to level 10, PLAYER multiplies by 1.5 up to level 4,
        // and STACK_SIZE has factor 1 and so stays at 80. Lines not listed here, such as
        // STYLIST_1, have no configuration.
        auto data = std::make_shared<UpgradeData>();
        data->UpgradeConfigs = {
            LineConfig(Upgradable::CASHIER, GrowthFunction::Linear, 50, 1, 10, 10),
            LineConfig(Upgradable::PLAYER, GrowthFunction::Exponential, 100, 1.5f, 10, 4),
            LineConfig(Upgradable::STACK_SIZE, GrowthFunction::Exponential, 80, 1, 10, 10)};
        game = std::make_unique<TestHost>(dir.Path(),
                                          [this, data](TestHost& h)
                                          {
                                              engine::SceneObject* node =
                                                  h.world.CreateObject("Upgrades", &h.host->GetSceneObject());
                                              upgrades = node->AddComponent<UpgradeManager>();
                                              // Set while the scene is being built, so the data is
                                              // in place before the first run below.
                                              upgrades->m_UpgradeData = data;
                                              h.host->m_ManagerTransforms.push_back(node->Handle());
                                          });
        game->runner.Run(1);
        // Added after the first run, so heard holds purchases and not anything raised during
        // startup. Each new game needs its own listener.
        upgrades->OnUpgrade.Add([this](Upgradable u, int level) { heard.emplace_back(u, level); });
    }
    // Raises the level directly, with no coins involved. From a fresh level 1, eight purchases
    // lead to level 9.
    void Buy(Upgradable u, int times)
    {
        for (int i = 0; i < times; ++i)
            upgrades->IncrementUpgradableLevel(u);
    }
};
} // namespace

// The two formulas treat level 1 differently. Linear is base + growth * (level - 1), so level 10
// gives 50 + 10 * 9 = 140; exponential is base * growth ^ level, so level 1 already costs 150.
TEST(CostFunctionsTest, LinearAndExponentialPricesAtLevelsOneTwoAndTen)
{
    struct Case
    {
        bool linear;
        int base;
        float growth;
        int level;
        float price;
    };
    const Case cases[] = {
        {true, 50, 10, 1, 50.0f},
        {true, 50, 10, 2, 60.0f},
        {true, 50, 10, 10, 140.0f},
        {false, 100, 1.5f, 1, 150.0f}, // the first purchase already includes one factor
        {false, 100, 1.5f, 2, 225.0f},
        {false, 100, 1.5f, 10, 100.0f * 57.6650390625f},
        {false, 100, 1.0f, 10, 100.0f}, // the default growth keeps the starting price
    };
    for (const Case& c : cases)
    {
        // The table keeps both kinds of growth in one float; the linear function takes a whole
        // number, hence the cast.
        const float price = c.linear ? CostFunctions::LinearCost(c.base, c.level, static_cast<int>(c.growth))
                                     : CostFunctions::ExponentialCost(c.base, c.level, c.growth);
        EXPECT_FLOAT_EQ(price, c.price) << (c.linear ? "linear" : "exponential") << " at level " << c.level;
    }
    // The true price is about 2e12, far beyond a 32-bit integer, so the calculation must not be
    // done in one.
    EXPECT_GT(CostFunctions::LinearCost(1000, 2'000'000'000, 1000), 1e12f) << "a huge level wrapped";
}

TEST_F(UpgradeManagerTest, PricesRiseWithEachPurchaseUntilTheLineIsComplete)
{
    for (std::size_t i = 0; i < UpgradableNames.size(); ++i)
        EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(static_cast<Upgradable>(i)), 1) << "fresh install";
    EXPECT_EQ(upgrades->GetCostOfUpgradeFor(Upgradable::CASHIER), 50.0f);
    // Level 9 costs 50 + 10 * 8 = 130. One more purchase reaches the maximum of 10, where -1
    // stands for "no further price".
    Buy(Upgradable::CASHIER, 8);
    EXPECT_EQ(upgrades->GetCostOfUpgradeFor(Upgradable::CASHIER), 130.0f);
    Buy(Upgradable::CASHIER, 1);
    EXPECT_EQ(upgrades->GetCostOfUpgradeFor(Upgradable::CASHIER), -1.0f) << "level 10 of 10";
    EXPECT_EQ(upgrades->GetCostOfUpgradeFor(Upgradable::STACK_SIZE), 80.0f);
    // Eight purchases and one more give nine events, and the last carries the level reached, 10.
    ASSERT_EQ(heard.size(), 9u);
    EXPECT_EQ(heard.back(), std::make_pair(Upgradable::CASHIER, 10));
}

TEST_F(UpgradeManagerTest, LevelsSurviveARestartUnderTheLinesNames)
{
    Buy(Upgradable::PLAYER, 2);
    // The levels must be written out before StartGame destroys this game, since the next one
    // starts from the saved folder.
    ASSERT_TRUE(game->db->CommitDB());
    StartGame();
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::PLAYER), 3);
    // Two purchases from level 1 give level 3, so the factor applies three times: 337.5.
    EXPECT_FLOAT_EQ(upgrades->GetCostOfUpgradeFor(Upgradable::PLAYER), 100.0f * 1.5f * 1.5f * 1.5f);
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::CASHIER), 1);
    EXPECT_EQ(GetPayload(*game->db, "PLAYER", nlohmann::json())["CurrentLevel"], 3);
}

TEST_F(UpgradeManagerTest, LinesWithoutAPriceAreCompleteNotBroken)
{
    // A level stored above the maximum (an asset that lowered it) and a line the asset leaves out.
    SetPayload(*game->db, "PLAYER", nlohmann::json{{"CurrentLevel", 9}});
    SetPayload(*game->db, "HAIR_DYE", nlohmann::json{{"CurrentLevel", 0}}); // below the first level
    ASSERT_TRUE(game->db->CommitDB());
    // The manager of the running game already has its levels; a new start is what makes one read
    // the values stored above.
    StartGame();
    // Level 9 is past PLAYER's maximum of 4, which counts as complete. A line without
    // configuration gives the same -1, so callers handle one case for both.
    EXPECT_EQ(upgrades->GetCostOfUpgradeFor(Upgradable::PLAYER), -1.0f);
    EXPECT_EQ(upgrades->GetCostOfUpgradeFor(Upgradable::STYLIST_1), -1.0f);
    EXPECT_EQ(upgrades->ConfigForUpgradable(Upgradable::STYLIST_1), nullptr);
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::HAIR_DYE), 1)
        << "an unreadable level starts over";
}

TEST(UpgradeDataTest, MistakesNameFileFieldAndValue)
{
    // The second entry leaves out the growth function and the maximum, so the checks below see the
    // defaults: Exponential and 10.
    const UpgradeDataLoad good = ParseUpgradeData(
        "good.json",
        R"({"UpgradeConfigs":[{"Upgradable":"CASHIER","StartingCost":50,"GrowthFunction":"Linear",
                         "LinearRate":25,"MaxUpgradeLevel":5},{"Upgradable":"STACK_SIZE","StartingCost":40}]})");
    ASSERT_TRUE(good.Ok()) << good.errors.front();
    ASSERT_EQ(good.data.UpgradeConfigs.size(), 2u);
    EXPECT_EQ(good.data.UpgradeConfigs[0].LinearRate, 25);
    EXPECT_EQ(good.data.UpgradeConfigs[1].GrowthFunction, GrowthFunction::Exponential);
    EXPECT_EQ(good.data.UpgradeConfigs[1].MaxUpgradeLevel, 10);

    const struct
    {
        // A single entry of the list with one mistake in it, and the words its error must contain.
        const char* entry;
        const char* words;
    } cases[] = {
        {R"({"Upgradable":"CHAIR","StartingCost":5})", "unknown upgrade line \"CHAIR\""},
        {R"({"Upgradable":"PLAYER","StartingCost":-5})", "price -5 is below 0"},
        {R"({"Upgradable":"PLAYER","StartingCost":5,"GrowthFunction":"Cubic"})", "unknown growth \"Cubic\""},
        {R"({"Upgradable":"PLAYER","StartingCost":5,"MaxUpgradeLevel":0})", "0 is below 1"},
        {R"({"Upgradable":"PLAYER","StartingCost":5,"Colour":1})", "Colour"},
    };
    for (const auto& c : cases)
    {
        // Wraps the entry in an otherwise valid document, so the first error can come only from
        // that entry.
        const UpgradeDataLoad bad =
            ParseUpgradeData("bad.json", std::string(R"({"UpgradeConfigs":[)") + c.entry + "]}");
        ASSERT_FALSE(bad.Ok()) << c.entry;
        EXPECT_NE(bad.errors.front().find("bad.json"), std::string::npos) << bad.errors.front();
        EXPECT_NE(bad.errors.front().find(c.words), std::string::npos) << bad.errors.front();
    }
    // Both entries are valid alone; the error comes from the same line appearing twice.
    const UpgradeDataLoad twice = ParseUpgradeData(
        "twice.json",
        R"({"UpgradeConfigs":[{"Upgradable":"PLAYER","StartingCost":5},{"Upgradable":"PLAYER","StartingCost":6}]})");
    ASSERT_FALSE(twice.Ok());
    EXPECT_NE(twice.errors.front().find("configured twice"), std::string::npos) << twice.errors.front();
}
