#pragma once
// The drawing mode's shared materials and colours: one of each for the whole game.
#include "engine/render/Material.h"

#include <glm/glm.hpp>

namespace game::DrawingLooks
{
inline constexpr glm::vec4 SKY{0.93f, 0.91f, 0.85f, 1.0f};    // the paper behind the board
inline constexpr glm::vec4 PENCIL{0.20f, 0.22f, 0.30f, 1.0f}; // the line while it is drawn

const engine::MaterialRef& Board();
const engine::MaterialRef& Tube();
const engine::MaterialRef& Ball();
const engine::MaterialRef& Stripe();
const engine::MaterialRef& Goal();
const engine::MaterialRef& Flag();
const engine::MaterialRef& Blocker();
const engine::MaterialRef& Platform();
} // namespace game::DrawingLooks
