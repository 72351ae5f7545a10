/*
 * Keeps the live balances in a map that Init fills from stored settings, one entry per currency.
 * Reads and changes go through Balance, which throws instead of inserting. The three mutators
 * clamp the result with Saturated and finish in Commit, which stores it and tells the panel and
 * subscribers. Init must run before any balance is used.
 */
#include "currency/CurrencyManager.h"

#include "Modules/UI-Module/CurrencyPanelUI.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Tarvix::Tech
{
namespace
{
constexpr const char* DEBUG_ADD_KEY = "C";
constexpr int DEBUG_ADD_AMOUNT = 10;
} // namespace

// The key depends on the value's name: after a rename, the balance stored under the old name is no
// longer found.
std::string CurrencyManager::GetDBKey(Bindings::Currency currency)
{
    return KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT + std::string(NameOf(currency));
}

void CurrencyManager::Init()
{
    // The map comes first because both later steps use it, and its existence is what IsInitialised
    // reports.
    m_CurrencyToCountDict = std::make_unique<std::map<Bindings::Currency, int>>();
    FetchCurrencies();
    BuildDefaultCurrency();
}

void CurrencyManager::FetchCurrencies()
{
    const engine::StoredSettings& settings = engine::StoredSettings::Current();
    for (std::size_t i = 0; i < BindingCount<Bindings::Currency>(); ++i)
    {
        // The cast relies on the enum's values running from 0 without gaps. Filling an entry for
        // each of them is what lets Balance treat a missing one as an invalid currency.
        const auto currency = static_cast<Bindings::Currency>(i);
        const int stored = settings.GetInt(GetDBKey(currency), 0);
        (*m_CurrencyToCountDict)[currency] = stored;
        // The game never stores a negative balance: one on disk was not written by it.
        if (stored < 0)
            RecoverUnreadableBalance(currency, stored);
    }
}

// Zeroes the live entry, so play starts from 0 for this currency, then passes the key and the
// reason to the settings store.
void CurrencyManager::RecoverUnreadableBalance(Bindings::Currency currency, int stored)
{
    (*m_CurrencyToCountDict)[currency] = 0;
    engine::StoredSettings::Current().RecoverUnreadableKey(
        GetDBKey(currency), "a balance of " + std::to_string(stored) + " is below zero");
}

void CurrencyManager::BuildDefaultCurrency()
{
    if (!m_CoinsUI)
    {
        // The balances still work; only the panel stays blank.
        engine::Log::Error("CurrencyManager", "m_CoinsUI is not set: no coin panel shows the balance. Set it "
                                              "to the scene's CurrencyPanelUI.");
        return;
    }
    // Writes the panel directly instead of through Commit, so loading neither saves nor notifies
    // subscribers.
    WritePlainBalance(Balance(m_DefaultCurrency));
}

void CurrencyManager::WritePlainBalance(int balance)
{
    if (CurrencyPanelUI* panel = m_CoinsUI.Get())
        if (engine::Text* text = panel->CurrencyText.Get())
            text->text = std::to_string(balance);
}

// Returns a reference into the map so the mutators can write through it. The method can be const
// because the constness of the unique_ptr does not extend to the map it points to.
int& CurrencyManager::Balance(Bindings::Currency currency) const
{
    if (!m_CurrencyToCountDict)
        throw std::out_of_range("CurrencyManager: balances are read before Init");
    auto found = m_CurrencyToCountDict->find(currency);
    if (found == m_CurrencyToCountDict->end())
        throw std::out_of_range("CurrencyManager: " + std::to_string(static_cast<int>(currency)) +
                                " is not a value of Bindings::Currency");
    return found->second;
}

int CurrencyManager::GetCurrencyCount(Bindings::Currency currency) const
{
    return Balance(currency);
}

// Balances stay from 0 to INT_MAX: a wrap would turn a rich player's balance negative, and a negative one
// is what a load refuses.
int CurrencyManager::Saturated(long long balance)
{
    return static_cast<int>(std::clamp<long long>(balance, 0, INT_MAX));
}

void CurrencyManager::SetCurrencyCount(Bindings::Currency currency, int value)
{
    // An int cannot exceed the upper bound, so here the clamp matters for negatives: -5 is stored
    // as 0.
    Balance(currency) = Saturated(value);
    Commit(currency);
}

void CurrencyManager::IncrementCurrencyCountBy(Bindings::Currency currency, int value)
{
    int& balance = Balance(currency);
    // The sum is widened before adding, since int overflow is undefined: 2147483640 + 10 gives
    // 2147483650, which is clamped to 2147483647. A negative value lowers the balance, down to 0.
    balance = Saturated(static_cast<long long>(balance) + value);
    Commit(currency);
}

void CurrencyManager::ReduceCurrencyCountBy(Bindings::Currency currency, int value)
{
    int& balance = Balance(currency);
    // Reducing 5 by 8 gives -3, which is stored as 0; the caller is not told of the shortfall.
    balance = Saturated(static_cast<long long>(balance) - value);
    Commit(currency);
}

void CurrencyManager::Commit(Bindings::Currency currency)
{
    const int balance = Balance(currency);
    engine::StoredSettings& settings = engine::StoredSettings::Current();
    settings.SetInt(GetDBKey(currency), balance);
    (void)settings.Save(); // logs its own failure; the live balance stays as set
    if (currency == m_DefaultCurrency)
        WritePlainBalance(balance);
    // Subscribers come last, so one that reads the balance back gets the new value, already in the
    // settings and the panel. A subscriber that changes a balance re-enters Commit from here.
    if (!OnCurrencyUpdated.Empty())
        OnCurrencyUpdated.Invoke(currency);
}

void CurrencyManager::Update()
{
    const engine::InputSystem* input = engine::Input::Find(GetWorld());
    // The IsInitialised test keeps a key press before Init from reaching the throw in Balance.
    if (input && input->WasKeyPressedThisFrame(DEBUG_ADD_KEY) && IsInitialised())
        IncrementCurrencyCountBy(m_DefaultCurrency, DEBUG_ADD_AMOUNT);
}

void CurrencyManager::ShowCurrencyUI()
{
    if (CurrencyPanelUI* panel = m_CoinsUI.Get())
        panel->GetSceneObject().SetActive(true);
}

void CurrencyManager::HideCurrencyUI()
{
    if (CurrencyPanelUI* panel = m_CoinsUI.Get())
        panel->GetSceneObject().SetActive(false);
}

// A missing panel or a missing image both give nullptr, which callers must check.
engine::Transform* CurrencyManager::CoinsUITransform() const
{
    CurrencyPanelUI* panel = m_CoinsUI.Get();
    engine::Image* image = panel ? panel->CurrencyImage.Get() : nullptr;
    return image ? &image->GetTransform() : nullptr;
}

} // namespace Tarvix::Tech
