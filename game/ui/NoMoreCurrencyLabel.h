#pragma once
// The "NOT ENOUGH COINS" message of a screen that sells: a red label, hidden until a purchase is
// refused for too few coins.
#include "game/ui/UIBuilder.h"

namespace Tarvix::Tech
{
class NoMoreCurrency;
}

namespace game
{
inline constexpr const char* NO_MORE_CURRENCY = "NoMoreCurrency";

Tarvix::Tech::NoMoreCurrency* MakeNoMoreCurrency(engine::World& world, engine::SceneObject& canvas,
                                                 const ui::Placement& placement);
} // namespace game
