#pragma once
// `tarvix validate` for a pool set (pools/PoolSet.json): what the reader refuses, and every template
// key no shipped template answers to (in the words the game logs when it installs the pools), and
// every pool the idle-arcade shop takes from that the set lacks.
#include <filesystem>
#include <string>
#include <vector>

namespace game
{
void ValidatePoolFile(const std::filesystem::path& file, std::vector<std::string>& problems);
}
