#include "upgrades/CostFunctions.h"

#include <cmath>
#include <cstdint>

namespace Tarvix::Tech::CostFunctions
{

float ExponentialCost(int baseCost, int currentLevel, float growth)
{
    return std::pow(growth, static_cast<float>(currentLevel)) * static_cast<float>(baseCost);
}

float LinearCost(int baseCost, int currentLevel, int growth)
{
    // Wide, so a stored level far out of range gives a large price, not a wrapped one.
    const std::int64_t price = static_cast<std::int64_t>(baseCost) +
                               static_cast<std::int64_t>(growth) * (currentLevel - std::int64_t{1});
    return static_cast<float>(price);
}

} // namespace Tarvix::Tech::CostFunctions
