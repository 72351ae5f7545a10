#pragma once
// The root object every mode's level piece is built on: "Piece_<name>" under `parent`, its path a
// spline sampled as the level samples the pieces it joins, and the level object that joins it.
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{
class HCLevelObject;
}

namespace game
{

Tarvix::Tech::HCLevelObject& MakePieceRoot(engine::SceneObject* parent, const std::string& name,
                                           const std::vector<glm::vec3>& splinePoints);

} // namespace game
