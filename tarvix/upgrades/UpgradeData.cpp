/*
 * Reads the idle-arcade price configuration from a JSON file or text through one shared reader,
 * and maps a line's name to its enum value. Each array element becomes one Config, whose fields
 * are read first and range-checked afterwards. A faulty entry is reported and kept all the same,
 * so callers must check Ok() before using the data.
 */
#include "upgrades/UpgradeData.h"

#include "engine/core/DataAsset.h"

#include <fmt/format.h>

#include <set>

namespace Tarvix::Tech
{

// The index serves as the enum value, which holds while UpgradableNames follows the enum's order
// from 0 without gaps. The match is case-sensitive: "cashier" gives nullopt.
std::optional<Upgradable> UpgradableNamed(std::string_view name)
{
    for (std::size_t i = 0; i < UpgradableNames.size(); ++i)
        if (UpgradableNames[i] == name)
            return static_cast<Upgradable>(i);
    return std::nullopt;
}

namespace
{
UpgradeData::Config ReadConfig(engine::AssetReader& entry, std::set<Upgradable>& seen)
{
    UpgradeData::Config c;
    std::string line;
    if (entry.Required("Upgradable", line))
    {
        if (const std::optional<Upgradable> u = UpgradableNamed(line))
        {
            c.Upgradable = *u;
            // The set is shared by the entries of one load, so insert fails on a line's second
            // entry wherever it stands in the array.
            if (!seen.insert(*u).second)
                entry.FieldError("Upgradable", fmt::format("\"{}\" is configured twice", line));
        }
        else
            entry.FieldError("Upgradable", fmt::format("unknown upgrade line \"{}\"; known: {}", line,
                                                       fmt::join(UpgradableNames, ", ")));
    }
    entry.Optional("HasCost", c.HasCost);
    entry.Required("StartingCost", c.StartingCost);
    std::string growth = "Exponential";
    if (entry.Optional("GrowthFunction", growth))
    {
        if (growth == "Linear")
            c.GrowthFunction = GrowthFunction::Linear;
        else if (growth != "Exponential")
            entry.FieldError("GrowthFunction",
                             fmt::format("unknown growth \"{}\"; known: Exponential, Linear", growth));
    }
    entry.Optional("GrowthRate", c.GrowthRate);
    entry.Optional("LinearRate", c.LinearRate);
    entry.Optional("MaxUpgradeLevel", c.MaxUpgradeLevel);
    entry.RejectUnknownFields();

    if (c.StartingCost < 0)
        entry.FieldError("StartingCost", fmt::format("price {} is below 0", c.StartingCost));
    // A rate of -2 would give factors of -2, 4 and -8 at levels 1 to 3.
    if (c.GrowthRate < 0.0f)
        entry.FieldError("GrowthRate", fmt::format("{} would make prices alternate in sign", c.GrowthRate));
    if (c.LinearRate < 0)
        entry.FieldError("LinearRate",
                         fmt::format("{} would make later levels cheaper, then free", c.LinearRate));
    // A maximum of 1 is accepted; such a line is complete from the start and has no price.
    if (c.MaxUpgradeLevel < 1)
        entry.FieldError("MaxUpgradeLevel",
                         fmt::format("{} is below 1, the level every line starts at", c.MaxUpgradeLevel));
    return c;
}

UpgradeDataLoad ReadUpgradeData(const engine::AssetFile& file)
{
    UpgradeDataLoad result;
    engine::AssetReader root(file, result.errors);
    if (!file.Ok())
        return result;
    std::set<Upgradable> seen;
    root.Array("UpgradeConfigs", [&](engine::AssetReader& entry)
               { result.data.UpgradeConfigs.push_back(ReadConfig(entry, seen)); });
    root.RejectUnknownFields();
    return result;
}
} // namespace

UpgradeDataLoad LoadUpgradeData(const std::filesystem::path& path)
{
    return ReadUpgradeData(engine::LoadAssetFile(path));
}

UpgradeDataLoad ParseUpgradeData(std::string assetName, std::string_view text)
{
    return ReadUpgradeData(engine::ParseAssetText(std::move(assetName), text));
}

} // namespace Tarvix::Tech
