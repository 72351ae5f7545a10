#pragma once
// The shop floor's shared materials, one per kind of thing.
#include "engine/render/Material.h"

namespace game
{

struct IdleMaterials
{
    engine::MaterialRef floor;
    engine::MaterialRef floorTile;
    engine::MaterialRef player;
    engine::MaterialRef skin;
    engine::MaterialRef shelf;
    engine::MaterialRef supply;
    engine::MaterialRef goods;
    engine::MaterialRef till;
    engine::MaterialRef bill;
    engine::MaterialRef pad; // a zone for sale: the square to stand on
    engine::MaterialRef padEdge;
    engine::MaterialRef bag;
    engine::MaterialRef sign;
    engine::MaterialRef door;
};

const IdleMaterials& IdleLook();

} // namespace game
