/*
 * Loads an upgrade catalogue, passes on the reader's errors and checks that a good catalogue holds
 * at least SlashUpgrade::COUNT upgrades.
 */
#include "game/validate/UpgradeValidate.h"

#include "game/upgrades/SlashUpgrades.h"
#include "upgrades/UpgradeAsset.h"

#include <fmt/format.h>

namespace game
{

void ValidateUpgradeFile(const std::filesystem::path& file, std::vector<std::string>& problems)
{
    Tarvix::Tech::UpgradeCatalogueLoad load = Tarvix::Tech::LoadUpgradeCatalogue(file);
    for (std::string& p : load.errors)
        problems.push_back(std::move(p));
    // Counted only after a good load, so a refused file is not also called short. Extra upgrades
    // are accepted.
    if (load.Ok() && load.upgrades.size() < static_cast<std::size_t>(SlashUpgrade::COUNT))
        problems.push_back(fmt::format("{}: field \"upgrades\": {} upgrades; the slash mode reads {} (coins, "
                                       "slow time, wider cut)",
                                       file.filename().string(), load.upgrades.size(), SlashUpgrade::COUNT));
}

} // namespace game
