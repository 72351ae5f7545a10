/*
 * Places the tracer on entry and then waits; it starts no transition itself.
 */
#include "slash/states/PlayerIdle.h"

#include "slash/Player.h"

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
