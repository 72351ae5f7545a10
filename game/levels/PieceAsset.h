#pragma once
// Reads one level piece asset (game/assets/slash/pieces/<Name>.json):
//
//     {
//       "spline": [[0, 0, 0], [0, 0, 10], [0, 0, 20], [0, 0, 30]],
//       "ground": [{"center": [0, -0.5, 15], "size": [12, 1, 30]}],
//       "walls": [{"center": [-6.5, 0.6, 15], "size": [1, 1.2, 30]}],
//       "combatArea": {"center": [0, 1.5, 16], "size": [12, 3, 14],
//                      "cameraTarget": [0, 0, 20], "exitPoint": [0, 0, 26], "camera": "TopCamera"},
//       "objects": [{"key": "Enemy_Gun", "positionOffset": [2, 0, 20], "rotationY": 180,
//                    "shootDirection": "Player"}],
//       "onPath": [{"key": "FinishLine", "positionOnSpline": 0.9, "offset": [0, 0, 0]}]
//     }
//
// Everything is in the piece's own space. The path starts at the origin (pieces are joined there)
// and its last two points must be level and apart (the next piece continues along them). Enemies
// go in "objects" and need the piece's combat area, and an area needs at least one enemy (an area
// without items never becomes clear). Every problem is one line naming file, field and value.
#include "game/templates/SlashPiece.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game
{

class CatalogueFacts;

// The piece, or null when the file could not be read. A piece with problems is still returned
// (as far as it was read); the caller refuses the list when `errors` is not empty.
std::shared_ptr<SlashPiece> LoadSlashPiece(const std::filesystem::path& path, const CatalogueFacts& catalogue,
                                           std::vector<std::string>& errors);
// The same from text in memory; `fileName` is what messages call the file, its stem the piece's name.
std::shared_ptr<SlashPiece> ParseSlashPiece(const std::string& fileName, std::string_view text,
                                            const CatalogueFacts& catalogue,
                                            std::vector<std::string>& errors);

// Whether a piece places the level's finish line.
bool PlacesFinishLine(const SlashPiece& piece);

} // namespace game
