#pragma once
// The navigation data of a level, baked from its pieces' ground before the level is ever built:
// the pieces are chained the way the spline-mode level build chains them (each one starts where
// the previous one's path ends, facing along that path's end), and the tops of their ground boxes
// become the walkable surface.
#include "engine/core/Result.h"
#include "game/templates/SlashPiece.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class NavMeshData;
}

namespace game
{

struct PiecePose
{
    glm::vec3 position{0.0f};
    float yawDegrees = 0.0f; // about the vertical; 0 looks along +Z
};

// Where each piece stands in the built level. Pieces' paths are level at their ends (checked when
// they are read), so a piece only ever turns about the vertical.
std::vector<PiecePose> ChainPieces(const std::vector<const SlashPiece*>& pieces);

// Fails when nothing walkable comes out.
engine::Result<std::shared_ptr<engine::NavMeshData>>
BakeLevelNavMesh(const std::vector<const SlashPiece*>& pieces);
// The same data, baked when first needed (see NavMeshData::BuildOnFirstUse).
std::shared_ptr<engine::NavMeshData> LevelNavMeshOnFirstUse(const std::vector<const SlashPiece*>& pieces);

} // namespace game
