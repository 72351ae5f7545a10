#pragma once
// The fields every mode's piece file has in common: [x, y, z] points, boxes and the path. Each reader
// reports its problems on the reader it is given, one line naming the field and the value.
#include "engine/core/DataAsset.h"
#include "game/levels/PieceBox.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game
{

// How messages write a point or a size: "[1, 0.5, 2]".
std::string PiecePoint(const glm::vec3& p);

// A field that must hold [x, y, z]; false when it is missing or bad.
bool RequiredPieceVec3(engine::AssetReader& reader, std::string_view name, glm::vec3& out);

// An array of [x, y, z] points of `node` (the object `reader` reads), each bad one reported at its own
// index. False when the array is missing or any point is bad.
bool ReadPiecePoints(engine::AssetReader& reader, const nlohmann::json* node, std::string_view name,
                     std::vector<glm::vec3>& out);

// {"center": [x, y, z], "size": [x, y, z]} with every side above 0; no other field.
bool ReadPieceBox(engine::AssetReader& reader, PieceBox& box);

// The path starts at the origin, where pieces are joined, and its last two points are level and apart,
// as the next piece continues along them.
void CheckPieceSpline(engine::AssetReader& root, const std::vector<glm::vec3>& points);

// The "spline" (checked as above) and the "ground" boxes of a piece file's root; an empty ground is
// reported as "is empty: " followed by `groundUse`.
void ReadPieceSplineAndGround(engine::AssetReader& root, const nlohmann::json* node,
                              std::vector<glm::vec3>& spline, std::vector<PieceBox>& ground,
                              std::string_view groundUse);

} // namespace game
