/*
 * Takes an enemy from alive to dead and tells its area about it. Area calls and player moves are
 * passed to the action handler, hits to the hit handler. HandleHit is the one place that sets
 * m_IsDead; it then plays the effects, starts the flash and reports to the area if one is
 * registered. If none is, OnAreaActivated makes that report later, with m_ReportedClear recording
 * that it was made.
 */
#include "slash/Enemy.h"

#include "slash/IEnemyActionHandler.h"
#include "slash/IEnemyHitHandler.h"

#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "Modules/SDK-Module/Managers/HostManager.h"
#include "Modules/SDK-Module/Managers/ParticleManager.h"
#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "idlearcade/InteractionArea.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace Tarvix::Tech
{

Tarvix::Tech::InteractionArea* Enemy::RegisteredInteractionArea() const
{
    return m_RegisteredInteractionArea.Get();
}

void Enemy::Start()
{
    EnsureInitialised();
}

// Also run on the first area call or hit, which may come before Start.
void Enemy::EnsureInitialised()
{
    if (m_Initialised)
        return;
    // Set before the handlers' Init runs, so a call that comes back here from Init returns at
    // once.
    m_Initialised = true;
    if (TarvixSDK* sdk = TarvixSDK::Instance())
        if (auto* particles = sdk->GetManager<Tarvix::Tech::ParticleManager>())
            m_ParticleManager = engine::WeakOf(particles);
    // Handlers linked in the editor win; the object is searched only for an empty link.
    if (!m_EnemyActionHandler)
        m_EnemyActionHandler = engine::WeakOf(GetSceneObject().GetComponent<IEnemyActionHandler>());
    if (!m_EnemyHitHandler)
        m_EnemyHitHandler = engine::WeakOf(GetSceneObject().GetComponent<IEnemyHitHandler>());
    // Hands each handler this enemy, so it must happen before any area call or hit is forwarded to
    // it.
    if (IEnemyActionHandler* action = m_EnemyActionHandler.Get())
        action->Init(this);
    if (IEnemyHitHandler* hit = m_EnemyHitHandler.Get())
        hit->Init(this);
}

void Enemy::OnPlayerMoveStarted() {}

void Enemy::OnAreaActivated(Tarvix::Tech::InteractionArea& registeredArea)
{
    EnsureInitialised();
    m_RegisteredInteractionArea = engine::WeakOf(&registeredArea);
    if (m_IsDead)
    {
        // Cut down before its area woke up: it counts as ready and cleared now, and never acts.
        registeredArea.OnInteractionItemReady(this);
        if (!m_ReportedClear)
        {
            // Raised before the call, so a nested activation would not report a second time.
            m_ReportedClear = true;
            registeredArea.OnInteractionItemClear(this);
        }
        return;
    }
    if (IEnemyActionHandler* action = m_EnemyActionHandler.Get())
        action->HandleAreaActivation(registeredArea);
}

void Enemy::OnPlayerMoveComplete()
{
    // Forwarded for a dead enemy as well; DefaultEnemy and GunEnemy check for that themselves.
    if (IEnemyActionHandler* action = m_EnemyActionHandler.Get())
        action->HandlePlayerMoveComplete();
}

void Enemy::HandleHit(const glm::vec3& sourcePos)
{
    if (m_IsDead)
        return;
    EnsureInitialised();
    // Set before any effect or callback, so a further hit during this one is ignored.
    m_IsDead = true;
    const glm::vec3 position = GetTransform().Position();
    if (Tarvix::Tech::ParticleManager* particles = m_ParticleManager.Get())
        particles->PlayParticle(Bindings::Particles::EnemyHitParticle, position);
    SoundManager::TryPlayAudio(Bindings::Sounds::EnemyCut);
    // The vector points from the player to the enemy, so the body is thrown away from the cut.
    // With the player at x = 2 and the enemy at x = 5 it is +3 along x.
    if (IEnemyHitHandler* hit = m_EnemyHitHandler.Get())
        hit->HandleHit(position - sourcePos);
    Flash();
    if (Tarvix::Tech::InteractionArea* area = m_RegisteredInteractionArea.Get())
    {
        m_ReportedClear = true;
        area->OnInteractionItemClear(this);
        // Asked only after this enemy has been reported clear, so that its own cut counts towards
        // the result.
        if (area->IsInteractionAreaClear())
            OnLastCut();
    }
}

void Enemy::ShowDead()
{
    m_Flashing = false;
    engine::MeshRenderer* renderer = Renderer.Get();
    if (renderer && DeadMaterial)
        renderer->sharedMaterial = DeadMaterial;
}

void Enemy::Flash()
{
    engine::MeshRenderer* renderer = Renderer.Get();
    // With no renderer, no flash material or a disabled component, the flash is skipped and the
    // dead look comes at once.
    if (!renderer || !FlashMaterial || !IsActiveAndEnabled())
    {
        ShowDead();
        return;
    }
    renderer->sharedMaterial = FlashMaterial;
    m_Flashing = true;
    StartRoutine(FlashThenShowDead());
}

engine::Routine Enemy::FlashThenShowDead()
{
    // Real time: the slow motion of a last cut must not hold the flash.
    co_await engine::WaitForSecondsRealtime{m_FlashSeconds};
    ShowDead();
}

void Enemy::OnLastCut()
{
    if (!m_SlowTimeOnLastCut)
        return;
    // Slow motion needs both the manager and this config; the haptic below does not depend on
    // either.
    if (TimeManager* time = FindHostManager<TimeManager>())
        if (time->HasConfig(Bindings::TimeConfig::DefaultSlowMo))
            time->SlowTimeFor(Bindings::TimeConfig::DefaultSlowMo);
    if (HapticManager* haptics = FindHostManager<HapticManager>())
        haptics->PlayHaptic(HapticType::HeavyImpact);
}

void Enemy::MakeNonKinematic()
{
    // Hands the ragdoll limbs over to physics; empty links are skipped.
    for (const auto& limb : m_LimbRBs)
        if (engine::Rigidbody* body = limb.Get())
            body->SetKinematic(false);
}

} // namespace Tarvix::Tech
