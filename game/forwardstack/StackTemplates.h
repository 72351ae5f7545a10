#pragma once
// The objects of a forward-stack level, as templates build them: a free node (its trigger, its
// pulsing model), the two kinds of obstacle on their layers, and the runner with its stack.
#include "game/forwardstack/StackLevel.h"

#include <glm/glm.hpp>

namespace engine
{
class SceneObject;
class World;
} // namespace engine

namespace game
{

namespace StackShape
{
inline constexpr float NODE_SIZE = 0.9f;
inline constexpr float NODE_HEIGHT = 0.55f; // the centre of a node above the track
inline constexpr float NODE_DISTANCE = 1.6f;
inline constexpr float OBSTACLE_HEIGHT = 1.3f;
inline constexpr float OBSTACLE_DEPTH = 0.6f;
} // namespace StackShape

// A free node standing at `position` (its centre).
engine::SceneObject* MakeStackNode(engine::SceneObject* parent, const glm::vec3& position);
// An obstacle across the track centred on (x, 0, z).
engine::SceneObject* MakeStackObstacle(engine::SceneObject* parent, const StackLevelObstacle& obstacle);
// The runner at the origin, carrying its first node, with the StackManager and the controller
// (disabled: it runs once the level starts).
engine::SceneObject* MakeStackRunner(engine::World& world);

} // namespace game
