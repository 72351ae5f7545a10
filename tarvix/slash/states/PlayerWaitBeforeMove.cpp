/*
 * Chains two delays on entry, the first restoring normal time and the second starting the spline
 * run, while OnUpdate keeps the locomotion going.
 */
#include "slash/states/PlayerWaitBeforeMove.h"

#include "slash/Player.h"
#include "slash/SlashDelay.h"
#include "slash/states/PlayerFollowingSpline.h"

#include "engine/core/Transform.h"

#include "Modules/SDK-Module/Managers/TimeManager.h"

namespace Tarvix::Tech
{
namespace
{
constexpr float STEP_SECONDS = 0.3f;
}

void PlayerWaitBeforeMove::OnStateEnter()
{
    IState::OnStateEnter();
    m_Player = SO<Player>();
    const engine::Weak<Player> player = engine::WeakOf(m_Player);
    // The delay counts scaled time: at half speed, 0.3 seconds last 0.6 real ones. The second
    // delay is started inside the first, after the time reset, so it runs at normal speed.
    SlashDelay::After(*m_Player, STEP_SECONDS,
                      [player]
                      {
                          Player* owner = player.Get();
                          // The action can outlive the character; in that case the chain stops
                          // here and no second delay is scheduled.
                          if (!owner)
                              return;
                          if (TimeManager* time = owner->TimeManager.Get())
                              time->ResetTime();
                          SlashDelay::After(*owner, STEP_SECONDS,
                                            [player]
                                            {
                                                // Runs even if the state was left meanwhile, but never
                                                // brings a dead or winning character back to running.
                                                Player* later = player.Get();
                                                if (later && !later->IsDeadOrWon())
                                                    later->ChangeState<PlayerFollowingSpline>();
                                            });
                      });
}

void PlayerWaitBeforeMove::OnUpdate()
{
    m_Player->HandlePlayerLocomotion(false);
}

} // namespace Tarvix::Tech
