/*
 * Checks UpgradeCostAt, which computes a price from an upgrade's progression type, its level and
 * the game level. One builder per progression sets up the inputs, and a table compares the prices
 * at five levels. A separate test covers curve values outside 0 to 1.
 */
#include "upgrades/Upgrade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Tarvix::Tech;

namespace
{
struct CostCase
{
    const char* name;
    Upgrade upgrade;
    int gameLevel;
    std::vector<float> expected; // at levels 0, 1, 2, 10, 100
};

// The price is initialValue plus growth times level: 40 + 30 * 2 = 100 at level 2.
Upgrade Linear()
{
    Upgrade u;
    u.upgradgeType = UpgradeProgress::LINEAR;
    u.cost = 999; // replaced by the formula
    u.initialValue = 40;
    u.upgradeCostGrowth = 30;
    return u;
}
// The curve is read at level / 100, and its value v gives 100 + 1000 * v. Level 10 reads the key
// at 0.1, so the price is still 100.
Upgrade NonLinear()
{
    Upgrade u;
    u.upgradgeType = UpgradeProgress::NON_LINEAR;
    u.multiplicationFactor = {100, 1100};
    // Flat to level 10, then up to 1 at level 100; a value past 1 is held at y.
    u.costGrowth.keys = {{0.0f, 0.0f}, {0.1f, 0.0f}, {0.5f, 2.0f}, {1.0f, 1.0f}};
    return u;
}
// 25 * 3 = 75; the level plays no part.
Upgrade Multiplicative()
{
    Upgrade u;
    u.upgradgeType = UpgradeProgress::MULTIPLICATIVE;
    u.cost = 25;
    u.multiplier = 3;
    return u;
}
// The rate is a percentage compounded per level: at 10, level 2 costs 50 * 1.1 * 1.1 = 60.5.
Upgrade Exponential(float rate)
{
    Upgrade u;
    u.upgradgeType = UpgradeProgress::EXPONENTIAL;
    u.initialValue = 50;
    u.rateOfChange = rate;
    return u;
}
// The level indexes a table of 11 prices, so level 10 reads the last entry and level 100 falls
// past the end. From game level 2 the second table is used.
Upgrade Rigged()
{
    Upgrade u;
    u.upgradgeType = UpgradeProgress::RIGGED;
    u.limit = 11;
    u.costTable = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
    u.HasLevelBasedCostTable = true;
    u.SecondLevelOnwardsCostTable = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    return u;
}

// The test loop runs over five entries, so this array and each expected list must keep that
// length.
const int LEVELS[] = {0, 1, 2, 10, 100};
constexpr float KEPT = -7.0f; // the price a RIGGED upgrade keeps past its table

class UpgradeCostTable : public ::testing::TestWithParam<CostCase>
{
};
} // namespace

TEST_P(UpgradeCostTable, PriceOfTheNextLevel)
{
    const CostCase& c = GetParam();
    // The tolerance grows with the price, because the exponential case reaches about 689,000 at
    // level 100, where float rounding exceeds any small fixed margin.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(UpgradeCostAt(c.upgrade, LEVELS[i], c.gameLevel, KEPT), c.expected[i],
                    std::abs(c.expected[i]) * 1e-5f + 1e-4f)
            << "level " << LEVELS[i];
}

INSTANTIATE_TEST_SUITE_P(
    EveryProgression, UpgradeCostTable,
    ::testing::Values(CostCase{"Linear", Linear(), 1, {40, 70, 100, 340, 3040}},
                      CostCase{"NonLinearHeldBetweenXAndY", NonLinear(), 1, {100, 100, 100, 100, 1100}},
                      CostCase{"MultiplicativeAtEveryLevel", Multiplicative(), 1, {75, 75, 75, 75, 75}},
                      CostCase{"ExponentialFlat", Exponential(0), 1, {50, 50, 50, 50, 50}},
                      CostCase{"ExponentialTenPercent",
                               Exponential(10),
                               1,
                               {50, 55, 60.5f, 50 * std::pow(1.1f, 10.0f), 50 * std::pow(1.1f, 100.0f)}},
                      CostCase{"RiggedFirstLevel", Rigged(), 1, {10, 20, 30, 110, KEPT}},
                      CostCase{"RiggedFromLevelTwoOn", Rigged(), 2, {1, 2, 3, 11, KEPT}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpgradeCostTest, ACurveValueBeyondOneOrBelowZeroGivesYOrX)
{
    Upgrade u = NonLinear();
    // A straight line from -3 to 5, so level 45 reads -3 + 8 * 0.45 = 0.6.
    u.costGrowth.keys = {{0.0f, -3.0f}, {1.0f, 5.0f}};
    EXPECT_FLOAT_EQ(UpgradeCostAt(u, 0, 1, 0), 100);                   // curve -3
    EXPECT_FLOAT_EQ(UpgradeCostAt(u, 100, 1, 0), 1100);                // curve 5
    EXPECT_FLOAT_EQ(UpgradeCostAt(u, 50, 1, 0), 1100);                 // curve 1
    EXPECT_NEAR(UpgradeCostAt(u, 45, 1, 0), 100 + 1000 * 0.6f, 1e-3f); // curve 0.6
}
