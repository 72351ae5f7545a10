/*
 * Works out the coin reward when the win event arrives and leaves it on the multiplier meter,
 * without crediting any currency here. The kill count is taken from the world at that moment, and
 * the upgrade level from what is stored. m_Listening pairs the subscription with its removal.
 */
#include "game/levels/WinPayout.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/MultiplierMeter.h"
#include "engine/core/World.h"
#include "game/levels/SlashCensus.h"
#include "game/upgrades/SlashUpgrades.h"

namespace game
{
namespace
{
Tarvix::Tech::EventManager* Events()
{
    return Tarvix::Tech::TarvixSDK::FindManager<Tarvix::Tech::EventManager>();
}
} // namespace

void WinPayout::OnEnable()
{
    if (Tarvix::Tech::EventManager* events = Events())
    {
        events->StartListening(Tarvix::Tech::Bindings::Events::OnPlayerWon,
                               Tarvix::Tech::TarvixEvent::Of(this, &WinPayout::OnPlayerWon));
        // Set only after a real subscription, so OnDisable skips the removal if no event manager
        // was found.
        m_Listening = true;
    }
}

void WinPayout::OnDisable()
{
    if (!m_Listening)
        return;
    if (Tarvix::Tech::EventManager* events = Events())
        events->StopListening(Tarvix::Tech::Bindings::Events::OnPlayerWon,
                              Tarvix::Tech::TarvixEvent::Of(this, &WinPayout::OnPlayerWon));
    m_Listening = false;
}

void WinPayout::OnPlayerWon(const std::any&)
{
    // With 5 enemies killed this is 10 + 2 * 5 = 20, plus the upgrade's bonus.
    m_LastPayout =
        CoinsFor(CountSlashLevel(GetWorld()).killed) + BonusCoinsFor(StoredUpgradeLevel(SlashUpgrade::COINS));
    if (Tarvix::Tech::MultiplierMeter* meter = m_Meter.Get())
        meter->coinsEarnedInLevel = m_LastPayout;
}

} // namespace game
