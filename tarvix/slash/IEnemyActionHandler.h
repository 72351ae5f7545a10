#pragma once
// What an enemy does: when its area activates and after each dash of the player. Lives on the
// enemy's object; the enemy initialises it when it starts.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tarvix::Tech
{

class Enemy;
class InteractionArea;

class IEnemyActionHandler : public engine::Component
{
public:
    engine::Weak<Tarvix::Tech::Enemy> Enemy;

    virtual void Init(Tarvix::Tech::Enemy* enemy);
    virtual void HandleAreaActivation(InteractionArea& area) = 0;
    virtual void HandlePlayerMoveComplete() = 0;
    // Moments of the enemy's animations (EnemyAnimListener); nothing by default.
    virtual void KillPlayer() {}
    virtual void OnAnimAct() {}

protected:
    bool IsEnemyAlive() const;
};

} // namespace Tarvix::Tech
