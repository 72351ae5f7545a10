/*
 * Runs the runner level list loader just for the problems it appends.
 */
#include "game/validate/RunnerValidate.h"

#include "game/runner/RunnerLevelList.h"

namespace game
{

void ValidateRunnerLevels(const std::filesystem::path& runnerDir, std::vector<std::string>& problems)
{
    LoadRunnerLevelList(runnerDir, problems);
}

} // namespace game
