#pragma once

namespace game
{
// The player's coin balance (0 without a currency manager).
int CoinBalance();
} // namespace game
