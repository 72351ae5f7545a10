#pragma once
// What a bot sees of a tiled world's map: the tile groups for sale (their pads and what is left to
// pay), the open tiles, and the map's zone items as zones. All empty in a world without a map.
#include "game/idle/sim/IdleShopView.h"

#include <vector>

namespace engine
{
class World;
}

namespace game
{

struct TileGroupOnSale
{
    int group = 0; // the trigger's id
    glm::vec3 pad{0.0f};
    int remaining = 0;
};

std::vector<TileGroupOnSale> TileGroupsOnSale(engine::World& world);
int OpenTileCount(engine::World& world);
int TileCount(engine::World& world);

// The map's zone items, as the zones of the shop they are.
void AddMapZonesOnSale(engine::World& world, std::vector<ZoneOnSale>& zones);
int MapZonesUnlocked(engine::World& world);
int MapZonesTotal(engine::World& world);

} // namespace game
