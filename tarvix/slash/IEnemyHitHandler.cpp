/*
 * Gives a hit handler its enemy, held through a weak handle.
 */
#include "slash/IEnemyHitHandler.h"

#include "slash/Enemy.h"

namespace Tarvix::Tech
{

void IEnemyHitHandler::Init(Tarvix::Tech::Enemy* enemy)
{
    Enemy = engine::WeakOf(enemy);
}

} // namespace Tarvix::Tech
