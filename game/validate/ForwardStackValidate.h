#pragma once
// The checks of the forward-stack levels (game/assets/forwardstack/), for `tarvix validate`.
#include <filesystem>
#include <string>
#include <vector>

namespace game
{
// The level list in `assetDir`/forwardstack and every level it names; nothing when there is no list.
void ValidateForwardStackLevels(const std::filesystem::path& assetDir, std::vector<std::string>& problems);
} // namespace game
