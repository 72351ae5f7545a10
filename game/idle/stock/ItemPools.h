#pragma once
// Goods and bills in and out of the global pools. An item taken out is put under `into` at once, so
// it belongs to that object's scene and goes with it, not with the persistent pool's.
#include "idlearcade/items/Item.h"

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{
class GlobalPoolManager;
}

namespace game
{

// The host's pool manager, or null (logged once) without one.
Tarvix::Tech::GlobalPoolManager* IdlePools();

// An item of `type` from its pool under `into`, or null when the pool has none to give.
Tarvix::Tech::IdleArcade::Item* TakeItemFromPool(Tarvix::Tech::GlobalPoolManager& pools,
                                                 Tarvix::Tech::IdleArcade::Item::Type type,
                                                 engine::SceneObject& into);
// Back to its kind's pool; false when the pool refused it.
bool ReturnItemToPool(Tarvix::Tech::GlobalPoolManager& pools, Tarvix::Tech::IdleArcade::Item& item);

} // namespace game
