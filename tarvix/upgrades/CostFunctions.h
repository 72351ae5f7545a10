#pragma once
// The price of an upgrade line's next level from its base price and current level (1 for a line
// never bought).
namespace Tarvix::Tech::CostFunctions
{

// growth ^ currentLevel x baseCost: the first purchase already includes one factor.
float ExponentialCost(int baseCost, int currentLevel, float growth);
// baseCost + growth x (currentLevel - 1), in whole numbers.
float LinearCost(int baseCost, int currentLevel, int growth);

} // namespace Tarvix::Tech::CostFunctions
