/*
 * Does all its work on entry: kills the player, slows time, then raises OnPlayerDead. It has no
 * update and starts no transition, so leaving it is up to other code.
 */
#include "slash/states/PlayerDead.h"

#include "slash/Player.h"

#include "engine/core/Transform.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/TimeManager.h"

namespace Tarvix::Tech
{

void PlayerDead::OnStateEnter()
{
    IState::OnStateEnter();
    m_Player = SO<Player>();
    m_Player->Kill();
    if (TimeManager* time = m_Player->TimeManager.Get())
        time->SlowTimeFor(Bindings::TimeConfig::DefaultSlowMo, {});
    if (EventManager* events = m_Player->EventManager.Get())
        events->TriggerEvent(Bindings::Events::OnPlayerDead);
}

} // namespace Tarvix::Tech
