#pragma once
// The checks of the tiled maps (game/assets/maps/<name>.json, with <name>.png and
// <name>.mapdata.json beside it), for `tarvix validate`: the level configuration reads, names only
// zone kinds the shop floor has, and is what the map maker makes of its picture and map data now.
#include <filesystem>
#include <string>
#include <vector>

namespace game
{
void ValidateMapFile(const std::filesystem::path& file, std::vector<std::string>& problems);
}
