#include "slash/states/PlayerReadyForSelectionInZone.h"

#include "slash/Player.h"
#include "slash/states/PlayerGoToTracer.h"

#include "engine/core/Transform.h"

#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "idlearcade/InteractionArea.h"

namespace Tarvix::Tech
{

void PlayerReadyForSelectionInZone::OnStateEnter()
{
    IState::OnStateEnter();
    m_Player = SO<Player>();
    if (TimeManager* time = m_Player->TimeManager.Get())
        time->SlowTime(Bindings::TimeConfig::DefaultSlowMo);
}

void PlayerReadyForSelectionInZone::OnUpdate()
{
    // Checked a frame after entering: an area woken with its enemies already down reports ready
    // and then clear from inside the in-zone state's enter.
    InteractionArea* area = m_Player->ActiveArea();
    if (!area || area->IsInteractionAreaClear())
        m_Player->ChangeState<PlayerGoToTracer>();
}

} // namespace Tarvix::Tech
