#pragma once
// The drawing level as a player sees it on the screen: where the ball waits, where the goal is,
// and the boxes in between, read from the scene's objects.
#include "game/drawing/DrawingLevel.h"

#include <optional>

namespace engine
{
class World;
}

namespace game
{

// Nothing while no level stands.
std::optional<DrawingLevel> LookAtDrawingLevel(const engine::World& world);

} // namespace game
