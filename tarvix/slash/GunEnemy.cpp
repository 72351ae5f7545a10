/*
 * Aims at the player or straight ahead and fires bullets on animation events. HandleAreaActivation
 * stores the area, raises the aim rig and triggers the shoot animation. That animation leads back
 * to OnAnimAct, which builds a bullet, launches it on the next frame and schedules the ready
 * report. Update meanwhile drags the aim point after the player's chest, and ShotTarget reads that
 * same point. The end of the level, learnt from events or from the player's state, stops further
 * shots.
 */
#include "slash/GunEnemy.h"

#include "slash/Bullet.h"
#include "slash/Enemy.h"
#include "slash/Player.h"
#include "slash/SlashDelay.h"
#include "slash/SlashMath.h"

#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/ParticleManager.h"
#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "idlearcade/InteractionArea.h"

#include "engine/anim/AimRig.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace Tarvix::Tech
{
namespace
{
const char* const TAG = "GunEnemy";
}

void GunEnemy::Start()
{
    if (!m_Player)
        m_Player = engine::WeakOf(FindPlayer());
    if (TarvixSDK* sdk = TarvixSDK::Instance())
        if (auto* particles = sdk->GetManager<ParticleManager>())
            m_ParticleManager = engine::WeakOf(particles);
}

void GunEnemy::OnEnable()
{
    TarvixSDK* sdk = TarvixSDK::HasInstance() ? TarvixSDK::Instance() : nullptr;
    EventManager* events = sdk ? sdk->GetManager<EventManager>() : nullptr;
    // Without an event manager nothing is subscribed, and IsLevelOver relies on the player's state
    // alone.
    if (!events)
        return;
    events->StartListening(Bindings::Events::OnPlayerDead, TarvixEvent::Of(this, &GunEnemy::OnLevelOver));
    events->StartListening(Bindings::Events::OnPlayerWon, TarvixEvent::Of(this, &GunEnemy::OnLevelOver));
    // Records that the subscription was made, so OnDisable removes only what was really added.
    m_Listening = true;
}

void GunEnemy::OnDisable()
{
    if (!m_Listening)
        return;
    m_Listening = false;
    TarvixSDK* sdk = TarvixSDK::HasInstance() ? TarvixSDK::Instance() : nullptr;
    if (EventManager* events = sdk ? sdk->GetManager<EventManager>() : nullptr)
    {
        // Names the same object and method as in OnEnable, so that the manager can match the
        // listener.
        events->StopListening(Bindings::Events::OnPlayerDead, TarvixEvent::Of(this, &GunEnemy::OnLevelOver));
        events->StopListening(Bindings::Events::OnPlayerWon, TarvixEvent::Of(this, &GunEnemy::OnLevelOver));
    }
}

void GunEnemy::OnLevelOver(const std::any&)
{
    // Nothing in this class lowers it again, so the gun stays silent for the rest of its life.
    m_LevelOver = true;
    // Stops Update from moving the aim point any further.
    m_IsPlayerInArea = false;
    if (engine::AimRig* rig = m_Rig.Get())
        rig->weight = 0.0f;
}

bool GunEnemy::IsLevelOver() const
{
    // The player's own state covers a scene without an event bus.
    const Tarvix::Tech::Player* player = m_Player.Get();
    return m_LevelOver || (player && player->IsDeadOrWon());
}

Tarvix::Tech::Player* GunEnemy::FindPlayer()
{
    return BaseGameManager::FindManager<Tarvix::Tech::Player>();
}

void GunEnemy::SetPlayer(Tarvix::Tech::Player* player)
{
    m_Player = engine::WeakOf(player);
}

void GunEnemy::HandleAreaActivation(InteractionArea& area)
{
    m_InteractionArea = engine::WeakOf(&area);
    m_IsPlayerInArea = true;
    if (m_ShootDirection == ShootDirection::Player)
    {
        Tarvix::Tech::Player* player = m_Player.Get();
        engine::SceneObject* aim = m_RigTargetTransform.Get();
        engine::SceneObject* chest = player ? player->ChestTranform.Get() : nullptr;
        // Puts the aim point on the chest at once; Update would otherwise have to drag it there
        // from wherever it was left.
        if (aim && chest)
            aim->GetTransform().SetPosition(chest->GetTransform().Position());
    }
    if (engine::AimRig* rig = m_Rig.Get())
        rig->weight = 1.0f;
    if (Tarvix::Tech::Enemy* enemy = Enemy.Get())
        if (engine::Animator* animator = enemy->Animator.Get())
            animator->SetTrigger("Shoot");
}

void GunEnemy::Update()
{
    // A forward shooter leaves its aim point alone.
    if (!m_IsPlayerInArea || m_ShootDirection != ShootDirection::Player || !IsEnemyAlive())
        return;
    Tarvix::Tech::Player* player = m_Player.Get();
    engine::SceneObject* aim = m_RigTargetTransform.Get();
    engine::SceneObject* chest = player ? player->ChestTranform.Get() : nullptr;
    if (!aim || !chest)
        return;
    engine::Transform& aimTransform = aim->GetTransform();
    // The aim point follows at a limited speed, 0.4 units in a 0.02 s frame at speed 20, so it
    // trails a player who moves faster. Shots go to this trailing point, not to the chest itself.
    aimTransform.SetPosition(SlashMath::MoveTowards(aimTransform.Position(), chest->GetTransform().Position(),
                                                    m_PlayerFollowSpeed * GetWorld().GetTime().deltaTime));
}

void GunEnemy::OnAnimAct()
{
    // Returns before the ready report too, so after the level has ended neither a bullet nor a
    // report follows.
    if (IsLevelOver())
        return;
    engine::SceneObject* nozzle = m_Nozzle.Get();
    engine::SceneObject* bullet = nullptr;
    if (!nozzle || !m_BulletTemplate)
        engine::Log::Error(TAG, GetSceneObject().Name() +
                                    ": m_Nozzle or m_BulletTemplate is not set; no bullet fired");
    else
        bullet = m_BulletTemplate(nozzle);

    if (bullet)
    {
        // The bullet is built under the nozzle, so a zero local position and the identity rotation
        // (w comes first in glm::quat) place it exactly at the muzzle.
        bullet->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        bullet->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (ParticleManager* particles = m_ParticleManager.Get())
            particles->PlayParticle(Bindings::Particles::BulletParticle, nozzle->GetTransform().Position());
        SoundManager::TryPlayAudio(Bindings::Sounds::GunShot);
        // The launch waits one frame. Gun and bullet are held weakly because either may be
        // destroyed in between, and the bullet is sent only if both still exist. The target is
        // worked out at launch, so it uses the aim point of that moment.
        SlashDelay::NextFrame(*this,
                              [self = engine::WeakOf(this), shot = bullet->Handle()]
                              {
                                  GunEnemy* gun = self.Get();
                                  engine::SceneObject* object = shot.Get();
                                  Bullet* projectile = object ? object->GetComponent<Bullet>() : nullptr;
                                  if (gun && projectile)
                                      projectile->MoveTo(gun->ShotTarget(*object), gun->m_BulletMoveSpeed);
                              });
    }
    // Reported even when no bullet could be made, so the area is not held up by an authoring slip.
    SlashDelay::After(*this, READY_AFTER_SHOT,
                      [self = engine::WeakOf(this)]
                      {
                          // Looked up again after the delay, as the gun, its area or its enemy may
                          // be gone by then. Every shot schedules its own report, so the area can
                          // hear from one enemy more than once.
                          GunEnemy* gun = self.Get();
                          InteractionArea* area = gun ? gun->m_InteractionArea.Get() : nullptr;
                          if (area && gun->Enemy)
                              area->OnInteractionItemReady(gun->Enemy.Get());
                      });
}

// Picks the point a bullet flies to: far ahead for a forward shooter, otherwise the aim point,
// then the player's chest, then the player's position.
glm::vec3 GunEnemy::ShotTarget(const engine::SceneObject& bullet) const
{
    const engine::Transform& transform = GetTransform();
    if (m_ShootDirection == ShootDirection::Forward)
    {
        glm::vec3 target = transform.Position() + transform.Forward() * FORWARD_SHOT_DISTANCE;
        // Takes the bullet's height so that it flies level. A gun at the origin facing along +z
        // with its muzzle at height 1.5 gets the target (0, 1.5, 100).
        target.y = bullet.GetTransform().Position().y;
        return target;
    }
    if (engine::SceneObject* aim = m_RigTargetTransform.Get())
        return aim->GetTransform().Position();
    const Tarvix::Tech::Player* player = m_Player.Get();
    if (engine::SceneObject* chest = player ? player->ChestTranform.Get() : nullptr)
        return chest->GetTransform().Position();
    // With no player left the target is the bullet's own position, so its distance is 0 and
    // Bullet::Update destroys it on its first run.
    return player ? player->GetTransform().Position() : bullet.GetTransform().Position();
}

void GunEnemy::HandlePlayerMoveComplete()
{
    // Only a living enemy that aims at the player turns after a dash; a forward shooter keeps its
    // facing.
    if (!IsEnemyAlive() || m_ShootDirection != ShootDirection::Player)
        return;
    Tarvix::Tech::Player* player = m_Player.Get();
    if (!player)
        return;
    engine::Transform& transform = GetTransform();
    const glm::vec3 toPlayer =
        SlashMath::Horizontal(player->GetTransform().Position() - transform.Position());
    // Standing on the same spot gives no direction to look in, so the turn is skipped.
    if (glm::length(toPlayer) < 1e-6f)
        return;
    engine::TweenManager::Of(GetWorld())
        .Rotate(transform, SlashMath::LookRotation(toPlayer), FACE_PLAYER_SECONDS);
}

void GunEnemy::KillPlayer()
{
    // Does nothing once the player is gone.
    if (Tarvix::Tech::Player* player = m_Player.Get())
        player->KilledByEnemy();
}

} // namespace Tarvix::Tech
