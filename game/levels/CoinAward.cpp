#include "game/levels/CoinAward.h"

#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"

namespace game
{
namespace
{
Tarvix::Tech::CurrencyManager* Currency()
{
    Tarvix::Tech::TarvixSDK* host = Tarvix::Tech::TarvixSDK::Instance();
    return host ? host->GetManager<Tarvix::Tech::CurrencyManager>() : nullptr;
}
} // namespace

void AwardCoins(int amount)
{
    if (auto* currency = Currency())
        currency->IncrementCurrencyCountBy(Tarvix::Tech::Bindings::Currency::Coin, amount);
    if (amount > 0)
        Tarvix::Tech::SoundManager::TryPlayAudio(Tarvix::Tech::Bindings::Sounds::Coin);
}

int CoinBalance()
{
    auto* currency = Currency();
    return currency ? currency->GetCurrencyCount(Tarvix::Tech::Bindings::Currency::Coin) : 0;
}

} // namespace game
