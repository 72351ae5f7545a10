/*
 * Listens for the active area's ready event, activates the area, and moves to
 * PlayerReadyForSelectionInZone when the event comes.
 */
#include "slash/states/PlayerInZone.h"

#include "slash/Player.h"
#include "slash/states/PlayerReadyForSelectionInZone.h"

#include "engine/core/Transform.h"

#include "idlearcade/InteractionArea.h"

namespace Tarvix::Tech
{

void PlayerInZone::OnStateEnter()
{
    IState::OnStateEnter();
    m_Player = SO<Player>();
    m_Area = engine::WeakOf(m_Player->ActiveArea());
    if (InteractionArea* area = m_Area.Get())
    {
        // The area may outlive the character: hold it weakly.
        m_ReadyToken = area->OnInteractionAreaReady.Add(
            [player = engine::WeakOf(m_Player)]
            {
                if (Player* owner = player.Get())
                    owner->ChangeState<PlayerReadyForSelectionInZone>();
            });
        // Activated only after subscribing, because an area can report ready from inside this
        // call.
        area->Activate();
    }
    m_Player->SetAnimatorFloat("Forward", 0.0f);
}

void PlayerInZone::OnStateExit()
{
    // Uses the area remembered on entry, since the player's active area may be another by now.
    if (InteractionArea* area = m_Area.Get())
        area->OnInteractionAreaReady.Remove(m_ReadyToken);
    m_ReadyToken = 0;
    m_Area.Reset();
}

} // namespace Tarvix::Tech
