#pragma once
// The checks of the upgrade row's catalogue (game/assets/upgrades/*.json), for `tarvix validate`.
#include <filesystem>
#include <string>
#include <vector>

namespace game
{

// Every problem the game would refuse the file for at load, and fewer upgrades than the slash
// mode's three.
void ValidateUpgradeFile(const std::filesystem::path& file, std::vector<std::string>& problems);

} // namespace game
