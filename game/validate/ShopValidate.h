#pragma once
// The checks of the shop catalogue (game/assets/shop/*.json), for `tarvix validate`.
#include <filesystem>
#include <string>
#include <vector>

namespace game
{
void ValidateShopFile(const std::filesystem::path& file, std::vector<std::string>& problems);
}
