/*
 * Prices one upgrade step by the rule its type selects; only RIGGED looks at the game level.
 */
#include "upgrades/Upgrade.h"

#include <algorithm>
#include <cmath>

namespace Tarvix::Tech
{

float UpgradeCostAt(const Upgrade& upgrade, int level, int gameLevelNumber, float currentCost)
{
    const float L = static_cast<float>(level);
    switch (upgrade.upgradgeType)
    {
    case UpgradeProgress::LINEAR:
        // Growth 30 and initial value 40 give 40 at level 0 and 100 at level 2.
        return upgrade.upgradeCostGrowth * L + upgrade.initialValue;
    case UpgradeProgress::NON_LINEAR:
    {
        // Level 50 reads the curve at 0.5; the clamp keeps the price between x and y even when a
        // key's value leaves 0..1.
        const float t = std::clamp(upgrade.costGrowth.Evaluate(L / 100.0f), 0.0f, 1.0f);
        const glm::vec2 xy = upgrade.multiplicationFactor;
        return xy.x + (xy.y - xy.x) * t;
    }
    case UpgradeProgress::MULTIPLICATIVE:
        // The level plays no part, so the price changes between calls only when the caller changes
        // the upgrade.
        return upgrade.cost * upgrade.multiplier;
    case UpgradeProgress::EXPONENTIAL:
        return upgrade.initialValue * std::pow(1.0f + upgrade.rateOfChange / 100.0f, L);
    case UpgradeProgress::RIGGED:
    {
        const bool second = upgrade.HasLevelBasedCostTable && gameLevelNumber >= 2;
        const std::vector<float>& table = second ? upgrade.SecondLevelOnwardsCostTable : upgrade.costTable;
        // A table shorter than the limit is refused when the catalogue loads; guard anyway.
        if (level >= 0 && level < upgrade.limit && level < static_cast<int>(table.size()))
            return table[static_cast<std::size_t>(level)];
        return currentCost;
    }
    }
    return currentCost;
}

} // namespace Tarvix::Tech
