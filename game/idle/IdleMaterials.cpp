/*
 * Builds one set of named, coloured materials and gives callers a shared reference to it, so shop
 * objects of the same kind draw with the same material.
 */
#include "game/idle/IdleMaterials.h"

namespace game
{

const IdleMaterials& IdleLook()
{
    // Built on the first call and kept until the program ends. The entries fill IdleMaterials by
    // position and its fields share one type, so an entry out of the struct's order puts a colour
    // on the wrong thing without a compile error.
    static const IdleMaterials materials = {
        engine::MakeMaterial("IdleFloor", {0.86f, 0.83f, 0.76f, 1.0f}),
        engine::MakeMaterial("IdleFloorTile", {0.80f, 0.76f, 0.68f, 1.0f}),
        engine::MakeMaterial("IdlePlayer", {0.20f, 0.45f, 0.90f, 1.0f}),
        engine::MakeMaterial("IdleSkin", {0.96f, 0.78f, 0.62f, 1.0f}),
        engine::MakeMaterial("IdleShelf", {0.55f, 0.36f, 0.22f, 1.0f}),
        engine::MakeMaterial("IdleSupply", {0.40f, 0.30f, 0.20f, 1.0f}),
        engine::MakeMaterial("IdleGoods", {0.95f, 0.55f, 0.15f, 1.0f}),
        engine::MakeMaterial("IdleTill", {0.30f, 0.32f, 0.38f, 1.0f}),
        engine::MakeMaterial("IdleBill", {0.35f, 0.80f, 0.40f, 1.0f}),
        engine::MakeMaterial("IdlePad", {0.98f, 0.85f, 0.30f, 1.0f}),
        engine::MakeMaterial("IdlePadEdge", {0.85f, 0.55f, 0.10f, 1.0f}),
        engine::MakeMaterial("IdleBag", {0.70f, 0.25f, 0.60f, 1.0f}),
        engine::MakeMaterial("IdleSign", {0.90f, 0.20f, 0.25f, 1.0f}),
        engine::MakeMaterial("IdleDoor", {0.25f, 0.55f, 0.35f, 1.0f}),
    };
    return materials;
}

} // namespace game
