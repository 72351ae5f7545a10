/*
 * Slows time and turns the character upright on entry, then moves it each frame while it is off
 * the ground.
 */
#include "slash/states/PlayerAirborne.h"

#include "slash/Player.h"
#include "slash/states/PlayerWaitBeforeMove.h"

#include "engine/core/Transform.h"

#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "idlearcade/InteractionArea.h"

namespace Tarvix::Tech
{
namespace
{
constexpr float UPRIGHT_SECONDS = 0.1f;
}

void PlayerAirborne::OnStateEnter()
{
    IState::OnStateEnter();
    m_Player = SO<Player>();
    if (TimeManager* time = m_Player->TimeManager.Get())
        time->SlowTime(Bindings::TimeConfig::DefaultSlowMo);
    m_Player->TweenUpright(UPRIGHT_SECONDS);
}

void PlayerAirborne::OnUpdate()
{
    if (!m_Player->Doc.IsGrounded)
        m_Player->HandlePlayerLocomotion(true);
    // Landing is not a condition for leaving: a clear or missing area ends the state in mid-air
    // too, and PlayerWaitBeforeMove goes on calling the locomotion.
    InteractionArea* area = m_Player->ActiveArea();
    if (!area || area->IsInteractionAreaClear())
        m_Player->ChangeState<PlayerWaitBeforeMove>();
}

} // namespace Tarvix::Tech
