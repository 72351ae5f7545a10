#pragma once
// How an enemy's body reacts to the player's cut. Lives on the enemy's object; the enemy
// initialises it when it starts.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace Tarvix::Tech
{

class Enemy;

class IEnemyHitHandler : public engine::Component
{
public:
    engine::Weak<Tarvix::Tech::Enemy> Enemy;

    virtual void Init(Tarvix::Tech::Enemy* enemy);
    // `direction` runs from the player to the enemy, not normalised.
    virtual void HandleHit(const glm::vec3& direction) = 0;
};

} // namespace Tarvix::Tech
