#pragma once
// The reward of a won slash level: a base amount plus a bonus for every enemy cut down, and the
// coins upgrade's bonus. It is
// handed to the success screen's multiplier meter as the level's base reward when the level is
// won; the meter credits it (multiplied or not) once the player has chosen.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>

namespace Tarvix::Tech
{
class MultiplierMeter;
}

namespace game
{

class WinPayout : public engine::Component
{
public:
    static constexpr int BASE_COINS = 10;
    static constexpr int COINS_PER_ENEMY = 2;

    // The payout for a level won with `enemiesKilled` enemies down, before the upgrade's bonus.
    static int CoinsFor(int enemiesKilled) { return BASE_COINS + COINS_PER_ENEMY * enemiesKilled; }

    void OnEnable() override;
    void OnDisable() override;

    int LastPayout() const { return m_LastPayout; }

    engine::Weak<Tarvix::Tech::MultiplierMeter> m_Meter;

private:
    void OnPlayerWon(const std::any&);
    bool m_Listening = false;
    int m_LastPayout = 0;
};

} // namespace game
