#include "slash/states/PlayerIdle.h"

#include "slash/Player.h"
#include "states/StateFor.h"

#include "engine/core/Transform.h"

namespace Tarvix::Tech
{

void PlayerIdle::OnStateEnter()
{
    IState::OnStateEnter();
    m_Player = SO<Player>();
    m_Player->PlaceTracerAtProjection();
}

} // namespace Tarvix::Tech

TARVIX_STATE_FOR(Tarvix::Tech::PlayerIdle, Tarvix::Tech::Player, "Tarvix::Tech::PlayerIdle");
