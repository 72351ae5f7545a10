/*
 * Makes the three floor mat materials once, on the first call, and hands every caller the same
 * shared set.
 */
#include "game/idle/stock/StockLooks.h"

namespace game
{

const StockLooks& StockLook()
{
    static const StockLooks looks = {
        engine::MakeMaterial("IdlePadMat", {0.68f, 0.72f, 0.80f, 1.0f}),
        engine::MakeMaterial("IdleCashierMat", {0.62f, 0.78f, 0.95f, 1.0f}),
        engine::MakeMaterial("IdleCashierOpen", {0.35f, 0.85f, 0.45f, 1.0f}),
    };
    return looks;
}

} // namespace game
