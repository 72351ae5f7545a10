#pragma once
// Pays the coins of a won slash level: a base amount plus a bonus for every enemy cut down, so the
// coin panel counts up as the success screen comes in.
#include "engine/core/Component.h"

#include <any>

namespace game
{

class WinPayout : public engine::Component
{
public:
    static constexpr int BASE_COINS = 10;
    static constexpr int COINS_PER_ENEMY = 2;

    // The payout for a level won with `enemiesKilled` enemies down.
    static int CoinsFor(int enemiesKilled) { return BASE_COINS + COINS_PER_ENEMY * enemiesKilled; }

    void OnEnable() override;
    void OnDisable() override;

    int LastPayout() const { return m_LastPayout; }

private:
    void OnPlayerWon(const std::any&);
    bool m_Listening = false;
    int m_LastPayout = 0;
};

} // namespace game
