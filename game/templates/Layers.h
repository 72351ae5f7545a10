#pragma once
// Engine layer numbers of the slash-action content: the mode's own, under the game's name.
#include "slash/SlashLayers.h"

namespace game
{
namespace Layers = Tarvix::Tech::SlashLayers;
} // namespace game
