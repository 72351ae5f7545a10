#pragma once
// The checks of a palette file (game/assets/palettes/*.json), for `tarvix validate`.
#include <filesystem>
#include <string>
#include <vector>

namespace game
{

// Every problem of the file, one line each naming file, field and value; also a missing world
// SET_1, which the slash-action levels are coloured from.
void ValidatePaletteFile(const std::filesystem::path& file, std::vector<std::string>& problems);

} // namespace game
