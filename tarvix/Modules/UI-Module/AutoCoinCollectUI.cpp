/*
 * Draws a random coin count on each enable, shows it, credits it and starts the collect effect,
 * skipping whichever of these targets is absent.
 */
#include "Modules/UI-Module/AutoCoinCollectUI.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CoinCollectEffect.h"
#include "currency/CurrencyManager.h"
#include "engine/ui/Text.h"

#include <string>

namespace Tarvix::Tech
{

void AutoCoinCollectUI::Awake()
{
    // Instance() can create a host when there is none, so HasInstance() is checked first.
    if (TarvixSDK::HasInstance())
        m_CurrencyManager = engine::WeakOf(TarvixSDK::Instance()->GetManager<CurrencyManager>());
}

void AutoCoinCollectUI::OnEnable()
{
    // The cast drops the fraction: a draw of 45.9 gives 45 coins.
    const int coins = static_cast<int>(m_Random.Range(m_CoinCountMinMax.x, m_CoinCountMinMax.y));
    m_CoinsGainedInLevel = coins;
    if (engine::Text* text = m_CoinText.Get())
        text->text = std::to_string(coins);
    if (CurrencyManager* currency = m_CurrencyManager.Get())
        currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, coins);
    if (CoinCollectEffect* effect = m_CoinCollectEffect.Get())
        effect->PickCoins(coins);
}

} // namespace Tarvix::Tech
