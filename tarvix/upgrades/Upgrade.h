#pragma once
// One upgrade as the designers describe it (an asset of the upgrade catalogue). The manager works
// on copies, so a purchase never changes the asset.
#include "upgrades/FloatCurve.h"
#include "upgrades/UpgradeProgress.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Tarvix::Tech
{

struct Upgrade
{
    std::string upgradeName; // the button's label; empty keeps the button's own
    int limit = 10;          // levels run 0 .. limit
    float cost = 0.0f;       // stored price of a new upgrade, and MULTIPLICATIVE's factor
    UpgradeProgress upgradgeType = UpgradeProgress::LINEAR;
    float upgradeCostGrowth = 0.0f;       // LINEAR: added per level
    glm::vec2 multiplicationFactor{0.0f}; // NON_LINEAR: price at curve 0 (x) and at curve 1 (y)
    FloatCurve costGrowth;                // NON_LINEAR: level / 100 -> factor
    float multiplier = 1.0f;              // MULTIPLICATIVE
    float initialValue = 0.0f;            // LINEAR, EXPONENTIAL: price at level 0
    float rateOfChange = 0.0f;            // EXPONENTIAL: percent per level
    std::vector<float> costTable;         // RIGGED: price per level, at least `limit` entries
    std::string image;                    // sprite for the button; empty: none
    bool ShouldAllowReset = true;
    bool HasLevelBasedCostTable = false;
    std::vector<float> SecondLevelOnwardsCostTable; // RIGGED from game level 2 on
    float SecondLevelOnwardsCost = 0.0f;
};

// The price of the next level of `upgrade` bought at `level`, in game level `gameLevelNumber`.
// `currentCost` is what a RIGGED upgrade past its table keeps.
float UpgradeCostAt(const Upgrade& upgrade, int level, int gameLevelNumber, float currentCost);

} // namespace Tarvix::Tech
