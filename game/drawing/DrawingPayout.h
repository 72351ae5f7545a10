#pragma once
// The reward of a won drawing level, handed to the success screen's multiplier meter as the
// level's base reward when the level is won: a base amount, and a bonus for a line that touched
// no draw-blocker.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>

namespace Tarvix::Tech
{
class MultiplierMeter;
}

namespace game
{

class DrawingRound;

class DrawingPayout : public engine::Component
{
public:
    static constexpr int BASE_COINS = 10;
    static constexpr int CLEAN_LINE_BONUS = 5;

    static int CoinsFor(bool touchedBlocker) { return BASE_COINS + (touchedBlocker ? 0 : CLEAN_LINE_BONUS); }

    void OnEnable() override;
    void OnDisable() override;

    engine::Weak<Tarvix::Tech::MultiplierMeter> m_Meter;
    engine::Weak<DrawingRound> m_Round;

private:
    void OnPlayerWon(const std::any&);
    bool m_Listening = false;
};

} // namespace game
