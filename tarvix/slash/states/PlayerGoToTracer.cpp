/*
 * Entry turns the character upright, places the tracer and schedules two delayed actions: one
 * restores normal time, the other allows movement. Until then OnUpdate does nothing; afterwards it
 * walks to the tracer and hands over to PlayerFollowingSpline.
 */
#include "slash/states/PlayerGoToTracer.h"

#include "slash/Player.h"
#include "slash/SlashDelay.h"
#include "slash/states/PlayerFollowingSpline.h"

#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "idlearcade/InteractionArea.h"

#include "engine/core/SceneObject.h"

#include <glm/glm.hpp>

namespace Tarvix::Tech
{
namespace
{
constexpr float TRACER_UPRIGHT_SECONDS = 0.1f;
constexpr float RESET_TIME_AFTER = 0.15f;
constexpr float START_MOVING_AFTER = 0.5f;
constexpr float ARRIVAL_DISTANCE = 1.0f;
} // namespace

void PlayerGoToTracer::OnStateEnter()
{
    IState::OnStateEnter();
    m_Player = SO<Player>();
    m_Player->TweenUpright(TRACER_UPRIGHT_SECONDS);
    InteractionArea* area = m_Player->ActiveArea();
    // An area without an exit point leaves the last known one in place.
    if (area && area->AreaExitPoint)
        m_Player->Doc.LastAreaExitPointTransform = area->AreaExitPoint;
    m_Player->PlaceTracerForWayBack(area ? area->AreaExitPoint.Get() : nullptr);
    // The state object is reused, so a flag left from an earlier visit would skip the wait.
    m_StartMoving = false;

    const engine::Weak<Player> player = engine::WeakOf(m_Player);
    // Both delays count scaled time from entry. If nothing else changes the time scale, the first
    // 0.15 seconds pass in slow motion and the remaining 0.35 before the walk at normal speed.
    SlashDelay::After(*m_Player, RESET_TIME_AFTER,
                      [player]
                      {
                          if (Player* owner = player.Get())
                              if (TimeManager* time = owner->TimeManager.Get())
                                  time->ResetTime();
                      });
    // The state object lives as long as its owner, so the weak owner guards it too.
    SlashDelay::After(*m_Player, START_MOVING_AFTER,
                      [player, state = this]
                      {
                          if (Player* owner = player.Get())
                          {
                              state->m_StartMoving = true;
                              owner->SetAnimatorFloat("Forward", Player::RUNNING_FORWARD);
                          }
                      });
}

void PlayerGoToTracer::OnUpdate()
{
    if (!m_StartMoving)
        return;
    m_Player->MoveTowardsTracer();
    engine::SceneObject* tracer = m_Player->m_SplineTracerTransform.Get();
    // A missing tracer also ends the walk, so the character cannot get stuck here.
    if (!tracer || glm::distance(m_Player->GetTransform().Position(), tracer->GetTransform().Position()) <
                       ARRIVAL_DISTANCE)
        m_Player->ChangeState<PlayerFollowingSpline>();
}

} // namespace Tarvix::Tech
