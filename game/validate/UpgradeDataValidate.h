#pragma once
// The checks of the idle-arcade upgrade lines' prices (game/assets/upgradedata/*.json), for
// `tarvix validate`.
#include <filesystem>
#include <string>
#include <vector>

namespace game
{

void ValidateUpgradeDataFile(const std::filesystem::path& file, std::vector<std::string>& problems);

} // namespace game
