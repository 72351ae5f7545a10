#pragma once
// The runner mode's scene objects: a level piece with its ground, jump pads, moving hazards and
// finish gate (a level piece for the hyper-casual level build, which joins the pieces' paths into
// the level spline), and the runner itself.
#include "flow/GameConfig.h"
#include "game/runner/RunnerPiece.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine
{
class SceneObject;
class World;
} // namespace engine

namespace game
{

inline constexpr const char* RUNNER_OBJECT_NAME = "Runner";

// The piece's root: its path (a Spline), an HCLevelObject, and everything the piece places.
engine::SceneObject* BuildRunnerPiece(const RunnerPiece& piece, engine::SceneObject* parent);
Tarvix::Tech::ObjectTemplate MakeRunnerPieceTemplate(std::shared_ptr<const RunnerPiece> piece);

// The runner, standing on the path at `position` and facing +Z: a kinematic body with one solid box
// (it lands on ground and meets the triggers of what it runs into), the controller (disabled until
// the level starts) and the RunnerOutcome.
engine::SceneObject* BuildRunnerCharacter(engine::World& world, const glm::vec3& position);

} // namespace game
