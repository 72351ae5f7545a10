/*
 * Counts the jump events heard while enabled and turns the count into coins when the win event
 * arrives. A level won with 4 jumps pays 10 + 3 * 4 = 22.
 */
#include "game/runner/RunnerPayout.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/MultiplierMeter.h"

#include <utility>

namespace game
{
namespace
{
using namespace Tarvix::Tech;

EventManager* PayoutBus()
{
    return TarvixSDK::HasInstance() ? TarvixSDK::Instance()->GetManager<EventManager>() : nullptr;
}
} // namespace

void RunnerPayout::OnEnable()
{
    if (EventManager* events = PayoutBus())
    {
        events->StartListening(Bindings::Events::OnCharacterJump,
                               TarvixEvent::Of(this, &RunnerPayout::OnJump));
        events->StartListening(Bindings::Events::OnPlayerWon,
                               TarvixEvent::Of(this, &RunnerPayout::OnPlayerWon));
        m_Listening = true;
    }
}

void RunnerPayout::OnDisable()
{
    // Reads and clears the flag in one step, so a second disable does nothing.
    if (!std::exchange(m_Listening, false))
        return;
    if (EventManager* events = PayoutBus())
    {
        events->StopListening(Bindings::Events::OnCharacterJump,
                              TarvixEvent::Of(this, &RunnerPayout::OnJump));
        events->StopListening(Bindings::Events::OnPlayerWon,
                              TarvixEvent::Of(this, &RunnerPayout::OnPlayerWon));
    }
}

void RunnerPayout::OnJump(const std::any&)
{
    // Never reset, so the count covers the whole life of the component.
    ++m_Jumps;
}

void RunnerPayout::OnPlayerWon(const std::any&)
{
    // Kept here as well as in the meter, so LastPayout is right even when there is no meter.
    m_LastPayout = CoinsFor(m_Jumps);
    if (MultiplierMeter* meter = m_Meter.Get())
        meter->coinsEarnedInLevel = m_LastPayout;
}

} // namespace game
