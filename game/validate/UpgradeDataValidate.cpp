/*
 * Loads the price file and moves the loader's errors to the end of the caller's list.
 */
#include "game/validate/UpgradeDataValidate.h"

#include "upgrades/UpgradeData.h"

namespace game
{

void ValidateUpgradeDataFile(const std::filesystem::path& file, std::vector<std::string>& problems)
{
    for (std::string& p : Tarvix::Tech::LoadUpgradeData(file).errors)
        problems.push_back(std::move(p));
}

} // namespace game
