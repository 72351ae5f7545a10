/*
 * Turns a list of pieces into one ground mesh in level space and hands it to the navigation
 * builder. ChainPieces carries a pose from the end of each path to the next piece, and LevelGround
 * uses those poses to place the tops of the ground boxes. Both bake functions pass on the same
 * geometry and default settings.
 */
#include "game/levels/LevelNavMesh.h"

#include "engine/nav/NavMeshData.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace game
{
namespace
{
glm::quat Yaw(float degrees)
{
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}
} // namespace

std::vector<PiecePose> ChainPieces(const std::vector<const SlashPiece*>& pieces)
{
    std::vector<PiecePose> poses;
    PiecePose pose;
    for (const SlashPiece* piece : pieces)
    {
        // Stored before it is advanced, so poses[i] belongs to pieces[i] and the first piece
        // stands at the origin with yaw 0.
        poses.push_back(pose);
        const std::vector<glm::vec3>& points = piece->splinePoints;
        // One point gives no direction; the next piece then takes this same pose.
        if (points.size() < 2)
            continue;
        const glm::vec3 end = points.back();
        const glm::vec3 along = end - points[points.size() - 2];
        const glm::quat rotation = Yaw(pose.yawDegrees);
        // Uses the yaw from before this piece's own bend: at yaw 90, an end of (0, 0, 30) moves
        // the position by (30, 0, 0).
        pose.position += rotation * end;
        // Measured from +Z towards +X: along (10, 0, 0) adds 90 degrees, along (0, 0, 10) adds
        // none.
        pose.yawDegrees += glm::degrees(std::atan2(along.x, along.z));
    }
    return poses;
}

namespace
{
// The tops of the pieces' ground boxes, where the chained pieces stand.
engine::NavMeshGeometry LevelGround(const std::vector<const SlashPiece*>& pieces)
{
    const std::vector<PiecePose> poses = ChainPieces(pieces);
    engine::NavMeshGeometry geometry;
    for (std::size_t i = 0; i < pieces.size(); ++i)
    {
        const glm::quat rotation = Yaw(poses[i].yawDegrees);
        for (const PieceBox& box : pieces[i]->ground)
        {
            // The top face in piece space, turned and moved with the piece (a turn about the
            // vertical keeps the face's winding).
            engine::NavMeshGeometry top;
            top.AddBoxTop(box.center - box.size * 0.5f, box.center + box.size * 0.5f);
            // Taken before the vertices are appended, as each box's indices count from its own
            // first vertex.
            const int base = static_cast<int>(geometry.vertices.size());
            for (const glm::vec3& v : top.vertices)
                geometry.vertices.push_back(poses[i].position + rotation * v);
            for (int index : top.indices)
                geometry.indices.push_back(base + index);
        }
    }
    return geometry;
}
} // namespace

engine::Result<std::shared_ptr<engine::NavMeshData>>
BakeLevelNavMesh(const std::vector<const SlashPiece*>& pieces)
{
    return engine::NavMeshData::Build(LevelGround(pieces), engine::NavMeshBuildSettings{});
}

std::shared_ptr<engine::NavMeshData> LevelNavMeshOnFirstUse(const std::vector<const SlashPiece*>& pieces)
{
    return engine::NavMeshData::BuildOnFirstUse(LevelGround(pieces), engine::NavMeshBuildSettings{});
}

} // namespace game
