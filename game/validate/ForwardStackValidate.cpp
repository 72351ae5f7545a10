/*
 * Loads the level list just for the problems it reports and passes them on with the folder's name
 * in front; without a list file it adds nothing.
 */
#include "game/validate/ForwardStackValidate.h"

#include "game/forwardstack/StackLevelList.h"

namespace game
{

void ValidateForwardStackLevels(const std::filesystem::path& assetDir, std::vector<std::string>& problems)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(assetDir / FORWARD_STACK_FOLDER / FORWARD_STACK_LEVELS_FILE, ec))
        return;
    std::vector<std::string> found;
    (void)LoadStackLevelList(assetDir / FORWARD_STACK_FOLDER, found);
    for (std::string& p : found)
        problems.push_back(FORWARD_STACK_FOLDER + std::string("/") + p);
}

} // namespace game
