#pragma once
// The shop floor's fixed part as the level's one piece: the floor, the base fittings, the doors,
// and the shop's rules (IdleShop) on its root.
#include "flow/GameConfig.h"
#include "game/idle/IdleWorldAsset.h"

namespace game
{

Tarvix::Tech::ObjectTemplate MakeShopFloorTemplate(const IdleWorldAsset& world);

} // namespace game
