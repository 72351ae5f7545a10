#pragma once
// One authored runner piece as read from its data asset (game/assets/runner/pieces/<Name>.json): its
// path, its ground, its jump pads, its moving hazards and an optional finish. Everything is in the
// piece's own space: the path starts at the origin, the tops of the ground lie on the path.
#include "game/levels/PieceBox.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace game
{

enum class RunnerHazardKind
{
    Block, // a sliding block
    Saw,   // a spinning saw blade on a track
};

struct RunnerMover
{
    RunnerHazardKind kind = RunnerHazardKind::Block;
    glm::vec3 position{0.0f};    // where it stands when the level starts
    std::vector<glm::vec3> path; // the points it moves through from there, in the piece's space
    float duration = 2.0f;       // seconds for one pass through the path
    bool loop = true;
};

struct RunnerPiece
{
    std::string name; // the file's stem; levels name pieces by it
    std::vector<glm::vec3> splinePoints;
    std::vector<PieceBox> ground;
    std::vector<glm::vec3> jumpPads; // positions on the path
    std::vector<RunnerMover> movers;
    std::optional<glm::vec3> finish; // the finish gate's position on the path
};

} // namespace game
