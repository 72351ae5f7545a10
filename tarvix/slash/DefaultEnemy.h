#pragma once
// The melee enemy: ready as soon as its area activates; when it should attack, after each dash of
// the player it runs at the player and strikes once within reach.
#include "slash/IEnemyActionHandler.h"

namespace Tarvix::Tech
{

class Player;

class DefaultEnemy : public IEnemyActionHandler
{
public:
    static constexpr float ATTACK_REACH = 5.0f; // horizontal distance at which it stops and strikes
    static constexpr float RUNNING_FORWARD = 0.9f;

    bool ShouldAttackPlayer = false; // from the level data
    float m_AttackPlayerSpeed = 20.0f;
    float m_RotationSpeed = 2000.0f; // degrees per second

    void Start() override;
    void Update() override;

    void HandleAreaActivation(InteractionArea& area) override;
    void HandlePlayerMoveComplete() override;
    void KillPlayer() override;

    bool IsAttackingPlayer() const { return m_AttackPlayer; }
    // Normally found when started.
    void SetPlayer(Player* player);

private:
    Player* FindPlayer();

    engine::Weak<Player> m_Player;
    bool m_AttackPlayer = false;
};

} // namespace Tarvix::Tech
