#pragma once
// The checks of the runner levels (game/assets/runner/), for `tarvix validate`.
#include <filesystem>
#include <string>
#include <vector>

namespace game
{

// Every problem the runner levels and pieces in `runnerDir` would be refused for at load.
void ValidateRunnerLevels(const std::filesystem::path& runnerDir, std::vector<std::string>& problems);

} // namespace game
