/*
 * Reads the coin count from the SDK's currency manager, which is looked up anew on each call
 * rather than kept here.
 */
#include "game/levels/CoinAward.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"

namespace game
{
namespace
{
Tarvix::Tech::CurrencyManager* Currency()
{
    return Tarvix::Tech::TarvixSDK::FindManager<Tarvix::Tech::CurrencyManager>();
}
} // namespace

int CoinBalance()
{
    auto* currency = Currency();
    return currency ? currency->GetCurrencyCount(Tarvix::Tech::Bindings::Currency::Coin) : 0;
}

} // namespace game
