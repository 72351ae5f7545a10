#include "slash/states/PlayerReadyForSelectionInZone.h"

#include "slash/Player.h"
#include "states/StateFor.h"

#include "engine/core/Transform.h"

#include "Modules/SDK-Module/Managers/TimeManager.h"

namespace Tarvix::Tech
{

void PlayerReadyForSelectionInZone::OnStateEnter()
{
    IState::OnStateEnter();
    m_Player = SO<Player>();
    if (TimeManager* time = m_Player->TimeManager.Get())
        time->SlowTime(Bindings::TimeConfig::DefaultSlowMo);
}

} // namespace Tarvix::Tech

TARVIX_STATE_FOR(Tarvix::Tech::PlayerReadyForSelectionInZone, Tarvix::Tech::Player,
                 "Tarvix::Tech::PlayerReadyForSelectionInZone");
