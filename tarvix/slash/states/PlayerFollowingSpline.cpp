/*
 * Advances the tracer and then the character each frame, while a delayed action set up on entry
 * brings back the default camera.
 */
#include "slash/states/PlayerFollowingSpline.h"

#include "slash/Player.h"
#include "slash/SlashDelay.h"

#include "engine/core/Transform.h"

#include "Modules/SDK-Module/Managers/CameraSwitcher.h"

namespace Tarvix::Tech
{
namespace
{
constexpr float CAMERA_SWITCH_DELAY = 0.2f;
} // namespace

void PlayerFollowingSpline::OnStateEnter()
{
    IState::OnStateEnter();
    m_Player = SO<Player>();
    m_Player->SetAnimatorFloat("Forward", Player::RUNNING_FORWARD);
    m_CamChangeRoutine =
        SlashDelay::After(*m_Player, CAMERA_SWITCH_DELAY,
                          []
                          {
                              if (CameraSwitcher* switcher = CameraSwitcher::Instance())
                                  switcher->SwitchCameraPermanent(Bindings::Cameras::Default);
                          });
}

void PlayerFollowingSpline::OnUpdate()
{
    m_Player->ExecuteTracerLogic();
    m_Player->HandlePlayerLocomotion(true);
}

void PlayerFollowingSpline::OnStateExit()
{
    // The delayed action captures nothing and does not check the current state, so without this a
    // run left within 0.2 seconds would still switch the camera afterwards.
    SlashDelay::Cancel(*m_Player, m_CamChangeRoutine);
    m_CamChangeRoutine = {};
}

} // namespace Tarvix::Tech
