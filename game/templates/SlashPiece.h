#pragma once
// One authored level piece as read from its data asset (game/assets/slash/pieces/<Name>.json):
// its path, its ground, its draw-blocker walls, an optional combat area, and what it places.
// Everything is in the piece's own space: the root at the origin, the path authored along +Z.
// The path runs PATH_DEPTH below the walking surface: the character's tracer rides that far above
// the path (Player::m_Offset), and pieces are chained along their paths, so every piece puts the
// top of its ground at y = PATH_DEPTH.
#include "Scripts/_CodeGen/Bindings.h"
#include "flow/HCLevelObject.h"
#include "game/levels/PieceBox.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace game
{

inline constexpr float PATH_DEPTH = 5.0f;

struct PieceCombatArea
{
    PieceBox trigger;                      // entering it stops the player and starts the fight
    std::optional<glm::vec3> cameraTarget; // framed with the player; none: the trigger's centre
    std::optional<glm::vec3> exitPoint;    // where the player leaves the area
    Tarvix::Tech::Bindings::Cameras camera = Tarvix::Tech::Bindings::Cameras::TopCamera;
};

struct SlashPiece
{
    std::string name; // the file's stem; levels name pieces by it
    std::vector<glm::vec3> splinePoints;
    std::vector<PieceBox> ground;
    std::vector<PieceBox> walls;
    std::optional<PieceCombatArea> combatArea;
    std::vector<Tarvix::Tech::HCLevelObject::ObjectConfiguration> objects;
    std::vector<Tarvix::Tech::HCLevelObject::OnPathObjects> onPath;
};

} // namespace game
