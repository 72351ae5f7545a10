/*
 * Releases an enemy's limbs and then pushes it; the order matters because a kinematic body does
 * not respond to forces.
 */
#include "slash/RagdollHit.h"

#include "slash/Enemy.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"

namespace Tarvix::Tech
{

void RagdollHit::HandleHit(const glm::vec3& direction)
{
    Tarvix::Tech::Enemy* enemy = Enemy.Get();
    if (!enemy)
        return;
    if (engine::Animator* animator = enemy->Animator.Get())
        animator->SetEnabled(false);
    enemy->MakeNonKinematic();
    // A direction of (0, 0, 2) without offset gives (0, 0, 200), applied in full to hip and spine
    // alike.
    const glm::vec3 force = m_Force * (direction + m_ForceDirectionOffset);
    if (engine::Rigidbody* hip = enemy->HipRB.Get())
        hip->AddForce(force);
    if (engine::Rigidbody* spine = enemy->SpineRB.Get())
        spine->AddForce(force);
}

} // namespace Tarvix::Tech
