#pragma once
// A tiled world's map as a level piece: its tiles drawn by their looks (unbought ground, and once
// open the floor of their display with walls on the open edges), each group's pad and price label,
// and its zone items as the shop's zones. Built after the shop floor's piece, whose shop they join.
#include "flow/GameConfig.h"
#include "idlearcade/map/MapLayout.h"

#include <memory>

namespace game
{

inline constexpr const char* SHOP_MAP_NAME = "ShopMap";
inline constexpr float MAP_PAD_SIZE = 3.0f;

// The zone id a map's zone item gives its zone (its price's store key, the bot's name for it).
std::string MapZoneId(int zoneItemId);

Tarvix::Tech::ObjectTemplate
MakeShopMapTemplate(std::shared_ptr<const Tarvix::Tech::IdleArcade::MapLayout> map);

} // namespace game
