/*
 * Slows time and reports the finished move to the area on entry, then picks the next state in its
 * first update.
 */
#include "slash/states/PlayerSlashMoveComplete.h"

#include "slash/Player.h"
#include "slash/states/PlayerAirborne.h"
#include "slash/states/PlayerGoToTracer.h"
#include "slash/states/PlayerReadyForSelectionInZone.h"

#include "engine/core/Transform.h"

#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "idlearcade/InteractionArea.h"

namespace Tarvix::Tech
{

void PlayerSlashMoveComplete::OnStateEnter()
{
    IState::OnStateEnter();
    m_Player = SO<Player>();
    if (TimeManager* time = m_Player->TimeManager.Get())
        time->SlowTime(Bindings::TimeConfig::DefaultSlowMo);
    if (InteractionArea* area = m_Player->ActiveArea())
        area->PlayerMoveComplete();
}

void PlayerSlashMoveComplete::OnUpdate()
{
    // Comes before the flag is read, so that the choice rests on where the dash ended.
    m_Player->GroundCheck();
    const bool grounded = m_Player->Doc.IsGrounded;
    m_Player->SetAnimatorBool("OnGroundPostSlash", grounded);
    // Being in the air comes first: even with a clear area the character goes through
    // PlayerAirborne, which checks the area itself. The return keeps a second state change from
    // following.
    if (!grounded)
    {
        m_Player->ChangeState<PlayerAirborne>();
        return;
    }
    // Without an area there is nothing left to fight.
    InteractionArea* area = m_Player->ActiveArea();
    if (!area || area->IsInteractionAreaClear())
        m_Player->ChangeState<PlayerGoToTracer>();
    else
        m_Player->ChangeState<PlayerReadyForSelectionInZone>();
}

} // namespace Tarvix::Tech
