#pragma once
// How the places to stand read on the floor: a mat under every pad, and the till's cashier place,
// which lights up while the till is manned.
#include "engine/render/Material.h"

namespace game
{

struct StockLooks
{
    engine::MaterialRef padMat;      // where standing moves goods or picks up bills
    engine::MaterialRef cashierMat;  // the till's cashier place, unmanned
    engine::MaterialRef cashierOpen; // the same while the player serves there
};

const StockLooks& StockLook();

// Height of a mat's centre and its thickness: just above the floor and its tiles.
inline constexpr float MAT_HEIGHT = 0.03f;
inline constexpr float MAT_THICKNESS = 0.02f;

} // namespace game
