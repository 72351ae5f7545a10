#pragma once
// The idle-arcade upgrade lines' prices as a data asset (game/assets/upgradedata/*.json):
//
//     { "UpgradeConfigs": [
//         { "Upgradable": "CASHIER", "StartingCost": 50, "GrowthFunction": "Linear", "LinearRate": 25,
//           "MaxUpgradeLevel": 5 },
//         { "Upgradable": "STACK_SIZE", "StartingCost": 40, "GrowthRate": 1.6 } ] }
//
// Omitted fields keep the defaults below. Every mistake names file, field and value: an unknown
// line or growth function, a line configured twice, a price below 0, a maximum level below 1.
#include "upgrades/Upgradable.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvix::Tech
{

struct UpgradeData
{
    struct Config
    {
        Tech::Upgradable Upgradable = Tech::Upgradable::CASHIER;
        bool HasCost = true; // carried by the asset; prices do not consult it
        int StartingCost = 0;
        Tech::GrowthFunction GrowthFunction = Tech::GrowthFunction::Exponential;
        float GrowthRate = 1.0f;
        int LinearRate = 10;
        int MaxUpgradeLevel = 10;
    };
    std::vector<Config> UpgradeConfigs;
};

struct UpgradeDataLoad
{
    UpgradeData data;
    std::vector<std::string> errors;
    bool Ok() const { return errors.empty(); }
};

UpgradeDataLoad LoadUpgradeData(const std::filesystem::path& path);
UpgradeDataLoad ParseUpgradeData(std::string assetName, std::string_view text);

} // namespace Tarvix::Tech
