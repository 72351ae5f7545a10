#pragma once
// A zone of the shop floor as a template: the zone with its content (hidden until bought), its
// price board (a pad on the floor and the price counting down above it) and the trigger the player
// stands in.
#include "flow/GameConfig.h"
#include "game/idle/IdleWorldAsset.h"

namespace game
{

inline constexpr int ZONE_TRIGGER_LAYER = 31;
inline constexpr float ZONE_PAD_SIZE = 2.4f;

Tarvix::Tech::ObjectTemplate MakeShopZoneTemplate(const IdleZoneEntry& entry);

} // namespace game
