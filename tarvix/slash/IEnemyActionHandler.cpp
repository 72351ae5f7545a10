/*
 * Ties a handler to its enemy through a weak handle; an enemy that is gone counts as not alive.
 */
#include "slash/IEnemyActionHandler.h"

#include "slash/Enemy.h"

namespace Tarvix::Tech
{

void IEnemyActionHandler::Init(Tarvix::Tech::Enemy* enemy)
{
    Enemy = engine::WeakOf(enemy);
}

bool IEnemyActionHandler::IsEnemyAlive() const
{
    const Tarvix::Tech::Enemy* enemy = Enemy.Get();
    return enemy && !enemy->IsDead();
}

} // namespace Tarvix::Tech
