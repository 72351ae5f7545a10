#pragma once
// One whole-number balance per currency kind. Every change is written to the engine's stored
// settings and flushed at once, the default currency's balance is written into the coin panel,
// and then the subscribers hear which currency changed (never the new balance: they read it back).
//
// Balances saturate from 0 to INT_MAX: a change past either end stops there (a reduction below
// zero leaves 0), and a negative balance on disk is refused as unreadable. Callers test
// affordability with GetCurrencyCount before they reduce.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "Scripts/_CodeGen/Bindings.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine
{
class Transform;
}

namespace Tarvix::Tech
{

class CurrencyPanelUI;

class CurrencyManager : public engine::Component, public ITarvixManager
{
public:
    static inline const std::string KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT =
        "KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT_";

    using OnCurrencyUpdatedEvent = std::function<void(Bindings::Currency currency)>;

    // Loads every balance (a missing key reads as 0) and writes the default one into the panel.
    void Init() override;
    // Debug key: C adds 10 to the default currency.
    void Update() override;

    // The live balance. Before Init, and for a value outside Bindings::Currency, throws
    // std::out_of_range.
    int GetCurrencyCount(Bindings::Currency currency) const;
    void SetCurrencyCount(Bindings::Currency currency, int value);
    void IncrementCurrencyCountBy(Bindings::Currency currency, int value);
    void ReduceCurrencyCountBy(Bindings::Currency currency, int value);

    void ShowCurrencyUI();
    void HideCurrencyUI();
    // Where flying coins head for: the panel's coin icon. nullptr without a panel or icon.
    engine::Transform* CoinsUITransform() const;

    bool IsInitialised() const { return m_CurrencyToCountDict != nullptr; }
    // The stored-settings key of a currency: the prefix followed by the value's name.
    static std::string GetDBKey(Bindings::Currency currency);

    // Subscribers add and remove themselves (Add returns the token for Remove).
    engine::ListenerList<Bindings::Currency> OnCurrencyUpdated;

    // Editor-set.
    engine::Weak<CurrencyPanelUI> m_CoinsUI; // required: the panel showing m_DefaultCurrency
    Bindings::Currency m_DefaultCurrency = Bindings::Currency::Coin;

private:
    static int Saturated(long long balance);
    void FetchCurrencies();
    void RecoverUnreadableBalance(Bindings::Currency currency, int stored);
    void BuildDefaultCurrency();
    int& Balance(Bindings::Currency currency) const;
    // Store, flush, panel, subscribers: the steps after every change.
    void Commit(Bindings::Currency currency);
    void WritePlainBalance(int balance);

    std::unique_ptr<std::map<Bindings::Currency, int>> m_CurrencyToCountDict;
};

} // namespace Tarvix::Tech
