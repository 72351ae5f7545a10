/*
 * Listens for the win event while enabled and answers it by writing the level's coins into the
 * multiplier meter, if that still exists.
 */
#include "game/drawing/DrawingPayout.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/MultiplierMeter.h"
#include "game/drawing/DrawingRound.h"

namespace game
{
namespace
{
// Null when the SDK or its event manager is absent; callers then skip their work.
Tarvix::Tech::EventManager* Events()
{
    Tarvix::Tech::TarvixSDK* host = Tarvix::Tech::TarvixSDK::Instance();
    Tarvix::Tech::EventManager* events = nullptr;
    return host && host->TryGetManager(events) ? events : nullptr;
}
} // namespace

void DrawingPayout::OnEnable()
{
    if (Tarvix::Tech::EventManager* events = Events())
    {
        events->StartListening(Tarvix::Tech::Bindings::Events::OnPlayerWon,
                               Tarvix::Tech::TarvixEvent::Of(this, &DrawingPayout::OnPlayerWon));
        m_Listening = true;
    }
}

void DrawingPayout::OnDisable()
{
    // Nothing was registered if the manager was absent in OnEnable, so there is nothing to take
    // back.
    if (!m_Listening)
        return;
    if (Tarvix::Tech::EventManager* events = Events())
        events->StopListening(Tarvix::Tech::Bindings::Events::OnPlayerWon,
                              Tarvix::Tech::TarvixEvent::Of(this, &DrawingPayout::OnPlayerWon));
    m_Listening = false;
}

void DrawingPayout::OnPlayerWon(const std::any&)
{
    const DrawingRound* round = m_Round.Get();
    // Without a round the line counts as clean: 10 + 5 = 15 coins, against 10 after a touched
    // blocker.
    if (Tarvix::Tech::MultiplierMeter* meter = m_Meter.Get())
        meter->coinsEarnedInLevel = CoinsFor(round && round->TouchedBlocker());
}

} // namespace game
