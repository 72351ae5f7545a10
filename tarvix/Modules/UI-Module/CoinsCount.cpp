/*
 * Keeps a label equal to the Coin balance. Awake looks up the currency manager once, OnEnable and
 * OnDisable add and remove the listener, and both Start and the listener write through WriteText.
 */
#include "Modules/UI-Module/CoinsCount.h"

#include "Modules/SDK-Module/Constants.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/ui/Text.h"

namespace Tarvix::Tech
{

void CoinsCount::Awake()
{
    if (TarvixSDK::HasInstance())
        m_CurrencyManager = engine::WeakOf(TarvixSDK::Instance()->GetManager<CurrencyManager>());
}

void CoinsCount::OnEnable()
{
    // The listener captures this component, so OnDisable has to remove it by the stored token.
    if (CurrencyManager* manager = m_CurrencyManager.Get())
        m_Subscription = manager->OnCurrencyUpdated.Add([this](Bindings::Currency) { WriteText(); });
}

void CoinsCount::OnDisable()
{
    if (CurrencyManager* manager = m_CurrencyManager.Get())
        manager->OnCurrencyUpdated.Remove(m_Subscription);
    m_Subscription = 0;
}

void CoinsCount::Start()
{
    WriteText();
}

void CoinsCount::WriteText()
{
    engine::Text* text = m_CoinText.Get();
    CurrencyManager* manager = m_CurrencyManager.Get();
    // Until the manager is initialised the label keeps the text it has.
    if (!text || !manager || !manager->IsInitialised())
        return;
    text->text = Constants::GetCointCountAsString(
        static_cast<float>(manager->GetCurrencyCount(Bindings::Currency::Coin)));
}

} // namespace Tarvix::Tech
