#pragma once
// A reward of a random number of coins (m_CoinCountMinMax, truncated) each time its screen shows:
// the number is written, the coins are credited at once and then fly into the coin panel, one
// sprite per coin. Crediting before the flight means a screen hidden mid-flight loses nothing.
#include "Modules/UI-Module/IUIObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SeededRandom.h"

#include <glm/glm.hpp>

namespace engine
{
class Text;
}

namespace Tarvix::Tech
{

class CoinCollectEffect;
class CurrencyManager;

class AutoCoinCollectUI : public IUIObject
{
public:
    ~AutoCoinCollectUI() override = default;

    void Awake() override;
    void OnEnable() override;

    int CoinsGainedInLevel() const { return m_CoinsGainedInLevel; }

    // Editor-set.
    engine::Weak<CoinCollectEffect> m_CoinCollectEffect;
    glm::vec2 m_CoinCountMinMax{30.0f, 60.0f};
    // Kept for the authoring data; the credit no longer waits for the flight (see above).
    float m_UpdateCurrencyAfter = 1.5f;
    engine::Weak<engine::Text> m_CoinText;
    engine::SeededRandom m_Random{0xA070u};

private:
    engine::Weak<CurrencyManager> m_CurrencyManager;
    int m_CoinsGainedInLevel = 0;
};

} // namespace Tarvix::Tech
