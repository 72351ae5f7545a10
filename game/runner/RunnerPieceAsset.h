#pragma once
// Reads one runner piece asset (game/assets/runner/pieces/<Name>.json):
//
//     {
//       "spline": [[0, 0, 0], [0, 0, 10], [0, 0, 20]],
//       "ground": [{"center": [0, -0.5, 5], "size": [5, 1, 10]}, {"center": [0, -0.5, 17], "size": [5, 1,
//       6]}], "jumpPads": [{"position": [0, 0, 8]}], "movers": [{"kind": "Block", "position": [-3, 0, 16],
//       "path": [[3, 0, 16], [-3, 0, 16]],
//                   "duration": 2.4}],
//       "finish": {"position": [0, 0, 19]}
//     }
//
// Everything is in the piece's own space; the runner runs on the path with its feet on it, so the
// ground's tops lie on the path. The path starts at the origin (pieces are joined there) and its
// last two points are level and apart. Checked: unknown fields; pads and the finish on the path and
// over ground; every pad's jump landing on ground; every stretch of the path over ground or flown
// over by a jump; every mover coming into the runner's way, and a looping one ending where it
// starts. Every problem is one line naming file, field and value.
#include "game/runner/RunnerPiece.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game
{

// The piece, or null when the file could not be read. A piece with problems is still returned (as
// far as it was read); the caller refuses the list when `errors` is not empty.
std::shared_ptr<RunnerPiece> LoadRunnerPiece(const std::filesystem::path& path,
                                             std::vector<std::string>& errors);
// The same from text in memory; `fileName` is what messages call the file, its stem the piece's name.
std::shared_ptr<RunnerPiece> ParseRunnerPiece(const std::string& fileName, std::string_view text,
                                              std::vector<std::string>& errors);

// The name a mover kind is written with ("Block", "Saw").
const char* RunnerHazardKindName(RunnerHazardKind kind);

} // namespace game
