/*
 * Runs an enemy at the player and triggers its strike. HandlePlayerMoveComplete raises
 * m_AttackPlayer, and Update then steers and moves the enemy each frame until it is within reach,
 * dies or loses the player, any of which lowers the flag. The strike itself kills only later, when
 * KillPlayer is called.
 */
#include "slash/DefaultEnemy.h"

#include "slash/Enemy.h"
#include "slash/Player.h"
#include "slash/SlashMath.h"

#include "Modules/SDK-Module/BaseGameManager.h"
#include "idlearcade/InteractionArea.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace Tarvix::Tech
{

void DefaultEnemy::Start()
{
    // A player given earlier through SetPlayer is kept.
    if (!m_Player)
        m_Player = engine::WeakOf(FindPlayer());
}

Player* DefaultEnemy::FindPlayer()
{
    return BaseGameManager::FindManager<Player>();
}

void DefaultEnemy::SetPlayer(Player* player)
{
    m_Player = engine::WeakOf(player);
}

void DefaultEnemy::HandleAreaActivation(InteractionArea& area)
{
    area.OnInteractionItemReady(Enemy.Get());
}

void DefaultEnemy::HandlePlayerMoveComplete()
{
    if (!ShouldAttackPlayer || !IsEnemyAlive())
        return;
    m_AttackPlayer = true;
    if (engine::Animator* animator = Enemy->Animator.Get())
        animator->SetFloat("Forward", RUNNING_FORWARD);
}

void DefaultEnemy::Update()
{
    if (!m_AttackPlayer)
        return;
    Player* player = m_Player.Get();
    if (!player || !IsEnemyAlive())
    {
        m_AttackPlayer = false; // a dead enemy never attacks
        return;
    }
    engine::Transform& transform = GetTransform();
    const glm::vec3 toPlayer =
        SlashMath::Horizontal(player->GetTransform().Position() - transform.Position());
    if (glm::length(toPlayer) < ATTACK_REACH)
    {
        // Lowered before the strike, so the trigger fires once per run and not on every frame
        // within reach.
        m_AttackPlayer = false;
        if (engine::Animator* animator = Enemy->Animator.Get())
            animator->SetTrigger("Attack");
        return;
    }
    const float dt = GetWorld().GetTime().deltaTime;
    // The turn is capped per frame: 2000 degrees per second over 0.02 s allows 40 degrees.
    transform.SetRotation(SlashMath::RotateTowards(transform.Rotation(), SlashMath::LookRotation(toPlayer),
                                                   m_RotationSpeed * dt));
    // Moves along its own facing rather than straight at the player, so it runs in a curve until
    // the turn is finished.
    transform.SetPosition(transform.Position() + transform.Forward() * (m_AttackPlayerSpeed * dt));
}

void DefaultEnemy::KillPlayer()
{
    if (Player* player = m_Player.Get())
        player->KilledByEnemy();
}

} // namespace Tarvix::Tech
