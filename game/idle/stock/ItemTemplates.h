#pragma once
// The idle-arcade goods and money bills as templates, and the pool factories made from them: the
// pools "Pistol", "BlackMetal" and "MoneyBill" of game/assets/pools/PoolSet.json.
#include "idlearcade/items/Item.h"

#include "engine/pool/ObjectPool.h"

#include <string>

namespace engine
{
class SceneObject;
class World;
} // namespace engine

namespace game
{

// Height of one good: the carried stack's and the shelves' step.
inline constexpr float GOODS_HEIGHT = 0.3f;

// A good of `type` (a GoodsItem) drawn as a small box in the kind's colour.
engine::SceneObject* BuildGoodsItem(engine::World& world, Tarvix::Tech::IdleArcade::Item::Type type);
// A money bill (a MoneyBill): a flat green note.
engine::SceneObject* BuildMoneyBillItem(engine::World& world);

// The factory of an item pool's template key ("Pistol", "BlackMetal", "MoneyBill"); empty for any
// other key.
engine::PoolFactory ItemPoolTemplate(const std::string& templateKey);

} // namespace game
