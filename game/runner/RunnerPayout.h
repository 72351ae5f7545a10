#pragma once
// The reward of a won runner level: a base amount plus a bonus for every jump made on the way. It is
// handed to the success screen's multiplier meter when the level is won; the meter credits it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>

namespace Tarvix::Tech
{
class MultiplierMeter;
}

namespace game
{

class RunnerPayout : public engine::Component
{
public:
    static constexpr int BASE_COINS = 10;
    static constexpr int COINS_PER_JUMP = 3;

    static int CoinsFor(int jumps) { return BASE_COINS + COINS_PER_JUMP * jumps; }

    engine::Weak<Tarvix::Tech::MultiplierMeter> m_Meter;

    void OnEnable() override;
    void OnDisable() override;

    int Jumps() const { return m_Jumps; }
    int LastPayout() const { return m_LastPayout; }

private:
    void OnJump(const std::any&);
    void OnPlayerWon(const std::any&);

    bool m_Listening = false;
    int m_Jumps = 0;
    int m_LastPayout = 0;
};

} // namespace game
