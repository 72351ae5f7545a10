#pragma once
// The checks of the idle-arcade worlds (game/assets/idle/*.json), for `tarvix validate`.
#include <filesystem>
#include <string>
#include <vector>

namespace game
{
void ValidateIdleWorldFile(const std::filesystem::path& file, std::vector<std::string>& problems);
}
