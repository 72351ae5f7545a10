/*
 * Celebrates on entry and then raises OnPlayerWon; it starts no transition itself. Each manager is
 * optional, and a missing one drops only its own effect.
 */
#include "slash/states/PlayerWon.h"

#include "slash/Player.h"

#include "engine/core/Transform.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "Modules/SDK-Module/Managers/ParticleManager.h"

namespace Tarvix::Tech
{

void PlayerWon::OnStateEnter()
{
    IState::OnStateEnter();
    m_Player = SO<Player>();
    // The value may still be the running one set by PlayerFollowingSpline, so it is cleared before
    // the win trigger.
    m_Player->SetAnimatorFloat("Forward", 0.0f);
    m_Player->SetAnimatorTrigger("Won");
    if (HapticManager* haptics = m_Player->HapticManager.Get())
        haptics->PlayHaptic(HapticType::MediumImpact);
    if (ParticleManager* particles = m_Player->ParticleManager.Get())
        particles->PlayParticle(Bindings::Particles::Confetti, m_Player->GetTransform().Position());
    if (EventManager* events = m_Player->EventManager.Get())
        events->TriggerEvent(Bindings::Events::OnPlayerWon);
}

} // namespace Tarvix::Tech
