#pragma once
// Engine layer numbers of the runner content. The ground and the runner share the slash mode's
// numbers, so the palettes and the camera treat them alike; what the runner reacts to has its own.
#include "engine/physics/LayerMask.h"

namespace game::RunnerLayers
{
inline constexpr int GROUND = 9;
inline constexpr int RUNNER = 10;
inline constexpr int FINISH = 22;
inline constexpr int HAZARD = 23;
inline constexpr int JUMP_PAD = 24;

inline constexpr engine::LayerMask GROUND_MASK = engine::LayerBit(GROUND);
inline constexpr engine::LayerMask RUNNER_OBJECT_MASK = engine::LayersOf({FINISH, HAZARD, JUMP_PAD});
} // namespace game::RunnerLayers
