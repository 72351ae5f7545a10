#pragma once

namespace game
{
// Adds coins to the player's balance through the currency manager, when the game has one.
void AwardCoins(int amount);
// The player's coin balance (0 without a currency manager).
int CoinBalance();
} // namespace game
