#pragma once
// The upgrade row's catalogue as a data asset (game/assets/upgrades/Upgrades.json):
//
//     { "upgrades": [
//         { "upgradeName": "COINS", "limit": 10, "upgradgeType": "LINEAR",
//           "initialValue": 40, "upgradeCostGrowth": 30 },
//         { "upgradeName": "CURVE", "upgradgeType": "NON_LINEAR", "multiplicationFactor": [50, 900],
//           "costGrowth": [ { "time": 0, "value": 0 }, { "time": 1, "value": 1 } ] },
//         { "upgradeName": "TABLE", "limit": 3, "upgradgeType": "RIGGED", "costTable": [10, 20, 30] } ] }
//
// A field left out keeps the default of Upgrade. Every mistake names file, field and value: one to
// six upgrades, an unknown progression, a limit below 0, a price below 0, a table shorter than its
// limit. A catalogue with any mistake is refused whole by the game.
#include "upgrades/Upgrade.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvix::Tech
{

inline constexpr int MAX_UPGRADES = 6;

struct UpgradeCatalogueLoad
{
    std::vector<Upgrade> upgrades;
    std::vector<std::string> errors;
    bool Ok() const { return errors.empty(); }
};

UpgradeCatalogueLoad LoadUpgradeCatalogue(const std::filesystem::path& path);
UpgradeCatalogueLoad ParseUpgradeCatalogue(std::string assetName, std::string_view text);

} // namespace Tarvix::Tech
