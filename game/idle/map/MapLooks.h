#pragma once
// The looks of a tiled world: the ground of unbought tiles, the walls, and the floor of each tile
// display by its name in the map data ("Grass", "Wood", "Tiles").
#include "engine/render/Material.h"

#include <map>
#include <string>

namespace game
{

struct MapFloorLook
{
    engine::MaterialRef dark;
    engine::MaterialRef light; // every other tile, so walking reads as moving
};

struct MapLooks
{
    engine::MaterialRef ground;
    engine::MaterialRef wall;
    std::map<std::string, MapFloorLook> floors;
    MapFloorLook plain; // a display with no look of its own

    const MapFloorLook& FloorOf(const std::string& display) const;
};

const MapLooks& MapLook();

} // namespace game
