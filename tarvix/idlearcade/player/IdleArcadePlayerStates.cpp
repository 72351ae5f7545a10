/*
 * Drives the handler and the animator for both gaits. OnStateEnter fetches the player and sets the
 * starting speed, OnUpdate moves and turns, and OnLateUpdate passes the smoothed speed to the
 * animator.
 */
#include "idlearcade/player/IdleArcadePlayerStates.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "idlearcade/player/IdleArcadePlayer.h"
#include "input/IMovementHandler.h"

#include <algorithm>

namespace Tarvix::Tech::IdleArcade
{

void IdleArcadePlayerGait::OnUpdate()
{
    // The player pointer is null until a gait has been entered, and the movement handler is
    // optional.
    IMovementHandler* movement = player ? player->MovementHandler() : nullptr;
    if (!movement)
        return;
    movement->Move();
    movement->Rotate();
}

void IdleArcadePlayerGait::OnLateUpdate()
{
    if (!player)
        return;
    if (engine::Animator* animator = player->Animator())
        animator->SetFloat("Forward", m_CurrentForward);
    IMovementHandler* movement = player->MovementHandler();
    // Without a handler the target is 0, so the animation eases to a standstill.
    const float target = movement ? movement->CurrentSpeed() : 0.0f;
    // Scaled by frame time, so the rate does not depend on the frame rate: a 0.02 s frame gives a
    // step of 0.1, and going from 0 to 3 takes about 0.6 s.
    const float step = FORWARD_SMOOTHING * engine::Time::DeltaTime();
    // The min and max stop the last step at the target; from 2.95 toward 3 with a step of 0.1 the
    // result is 3, not 3.05.
    m_CurrentForward = target > m_CurrentForward ? std::min(target, m_CurrentForward + step)
                                                 : std::max(target, m_CurrentForward - step);
}

void IdleArcadePlayerMovingWithoutItems::OnStateEnter()
{
    IState::OnStateEnter();
    player = SO<IdleArcadePlayer>();
    m_CurrentForward = 0.0f;
    if (player && player->Animator())
        player->Animator()->SetTrigger("Reset");
}

void IdleArcadePlayerMovingWithItems::OnStateEnter()
{
    IState::OnStateEnter();
    player = SO<IdleArcadePlayer>();
    if (player && player->Animator())
    {
        player->Animator()->SetTrigger("Carrying");
        // Picking something up does not slow the stride: go on from the speed the animator has.
        m_CurrentForward = player->Animator()->GetFloat("Forward");
    }
}

} // namespace Tarvix::Tech::IdleArcade
