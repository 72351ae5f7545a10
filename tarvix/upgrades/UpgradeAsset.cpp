/*
 * Turns the catalogue's JSON into Upgrade values and gathers mistakes as messages instead of
 * stopping at the first. Both entry points end in Read, which passes each array element to
 * ReadUpgrade. That takes the fields first and then checks the ranges that depend on the
 * progression type or the limit. Upgrades with mistakes still land in the result, so a caller must
 * ask Ok() before using them.
 */
#include "upgrades/UpgradeAsset.h"

#include "engine/core/DataAsset.h"

#include <fmt/format.h>

#include <array>

namespace Tarvix::Tech
{
namespace
{
// ReadUpgrade casts a name's index to UpgradeProgress, so the order here must follow the enum's
// values.
constexpr std::array<std::string_view, 5> PROGRESS_NAMES{"LINEAR", "NON_LINEAR", "MULTIPLICATIVE",
                                                         "EXPONENTIAL", "RIGGED"};

// A negative price is reported but still stored, so it does not also make the table look too
// short. An element that cannot be read as a number is skipped and leaves the table one entry
// shorter.
void ReadFloats(engine::AssetReader& entry, std::string_view name, std::vector<float>& out)
{
    entry.OptionalArray(name,
                        [&](engine::AssetReader& element)
                        {
                            float value = 0.0f;
                            if (!element.Value(value))
                                return;
                            if (value < 0.0f)
                                element.Error(fmt::format("price {} is below 0", value));
                            out.push_back(value);
                        });
}

void NotNegative(engine::AssetReader& entry, std::string_view name, float value)
{
    if (value < 0.0f)
        entry.FieldError(name, fmt::format("price {} is below 0", value));
}

// UpgradeCostAt reads entries 0 to limit - 1, so a limit of 3 needs prices for levels 0, 1 and 2.
// A longer table passes, and its extra entries are not used.
void CheckTable(engine::AssetReader& entry, std::string_view name, const std::vector<float>& table, int limit)
{
    if (static_cast<int>(table.size()) < limit)
        entry.FieldError(name, fmt::format("{} entries for a limit of {}: give a price for every level below "
                                           "the limit",
                                           table.size(), limit));
}

Upgrade ReadUpgrade(engine::AssetReader& entry)
{
    Upgrade u;
    entry.Optional("upgradeName", u.upgradeName);
    entry.Optional("limit", u.limit);
    entry.Optional("cost", u.cost);
    std::string kind = "LINEAR";
    if (entry.Optional("upgradgeType", kind))
    {
        bool known = false;
        for (std::size_t k = 0; k < PROGRESS_NAMES.size(); ++k)
            if (PROGRESS_NAMES[k] == kind)
            {
                u.upgradgeType = static_cast<UpgradeProgress>(k);
                known = true;
            }
        // After an unknown name the type stays LINEAR, so the type-dependent checks further down
        // run as they would for LINEAR.
        if (!known)
            entry.FieldError("upgradgeType",
                             fmt::format("unknown progression \"{}\"; known: LINEAR, NON_LINEAR, "
                                         "MULTIPLICATIVE, EXPONENTIAL, RIGGED",
                                         kind));
    }
    entry.Optional("upgradeCostGrowth", u.upgradeCostGrowth);
    // Collected in a list first so that a wrong count can be reported; the pair is copied only
    // when exactly two numbers were read.
    std::vector<float> xy;
    entry.OptionalArray("multiplicationFactor",
                        [&](engine::AssetReader& element)
                        {
                            float value = 0.0f;
                            if (element.Value(value))
                                xy.push_back(value);
                        });
    if (entry.Has("multiplicationFactor"))
    {
        if (xy.size() != 2)
            entry.FieldError("multiplicationFactor", fmt::format("{} numbers: give [x, y]", xy.size()));
        else
            u.multiplicationFactor = {xy[0], xy[1]};
        // Checked whatever the progression type, unlike the growth, multiplier and rate below.
        for (float v : xy)
            NotNegative(entry, "multiplicationFactor", v);
    }
    entry.OptionalArray("costGrowth",
                        [&](engine::AssetReader& key)
                        {
                            FloatCurve::Key k;
                            key.Required("time", k.time);
                            key.Required("value", k.value);
                            key.RejectUnknownFields();
                            // Evaluate relies on ascending times. Equal times pass and make a
                            // step: at the shared time the earlier key's value counts, and just
                            // after it the curve goes on from the later key's.
                            if (!u.costGrowth.keys.empty() && k.time < u.costGrowth.keys.back().time)
                                key.FieldError("time",
                                               fmt::format("{} comes before the key above it", k.time));
                            u.costGrowth.keys.push_back(k);
                        });
    entry.Optional("multiplier", u.multiplier);
    entry.Optional("initialValue", u.initialValue);
    entry.Optional("rateOfChange", u.rateOfChange);
    ReadFloats(entry, "costTable", u.costTable);
    entry.Optional("image", u.image);
    entry.Optional("ShouldAllowReset", u.ShouldAllowReset);
    entry.Optional("HasLevelBasedCostTable", u.HasLevelBasedCostTable);
    ReadFloats(entry, "SecondLevelOnwardsCostTable", u.SecondLevelOnwardsCostTable);
    entry.Optional("SecondLevelOnwardsCost", u.SecondLevelOnwardsCost);
    // No list of known names is passed, so this has to come after the last field is read.
    entry.RejectUnknownFields();

    if (u.limit < 0)
        entry.FieldError("limit", fmt::format("{} is below 0", u.limit));
    NotNegative(entry, "cost", u.cost);
    NotNegative(entry, "initialValue", u.initialValue);
    NotNegative(entry, "SecondLevelOnwardsCost", u.SecondLevelOnwardsCost);
    // A negative growth would take a LINEAR price below 0 in time: from 40 with -5 per level,
    // level 8 is free and level 9 costs -5. The other progressions do not read this field.
    if (u.upgradgeType == UpgradeProgress::LINEAR)
        NotNegative(entry, "upgradeCostGrowth", u.upgradeCostGrowth);
    if (u.upgradgeType == UpgradeProgress::MULTIPLICATIVE)
        NotNegative(entry, "multiplier", u.multiplier);
    // At -100 the factor 1 + rate / 100 is 0, and below that it is negative. A rate of -50 is
    // accepted and halves the price with each level.
    if (u.upgradgeType == UpgradeProgress::EXPONENTIAL && u.rateOfChange <= -100.0f)
        entry.FieldError("rateOfChange", fmt::format("{} % would make the price 0 or below", u.rateOfChange));
    if (u.upgradgeType == UpgradeProgress::RIGGED)
    {
        CheckTable(entry, "costTable", u.costTable, u.limit);
        // The first table is needed even when a second one exists, because game level 1 still
        // reads it.
        if (u.HasLevelBasedCostTable)
            CheckTable(entry, "SecondLevelOnwardsCostTable", u.SecondLevelOnwardsCostTable, u.limit);
    }
    return u;
}

UpgradeCatalogueLoad Read(const engine::AssetFile& file)
{
    UpgradeCatalogueLoad result;
    engine::AssetReader root(file, result.errors);
    // Stops before any field is looked up, so a failed load is not followed by complaints about
    // its contents.
    if (!file.Ok())
        return result;
    root.Array("upgrades",
               [&](engine::AssetReader& entry) { result.upgrades.push_back(ReadUpgrade(entry)); });
    root.RejectUnknownFields();
    // Counted only when the field is present, so a missing array is not reported as 0 upgrades as
    // well.
    if (root.Has("upgrades") && (result.upgrades.empty() || result.upgrades.size() > MAX_UPGRADES))
        root.FieldError("upgrades", fmt::format("{} upgrades: the row holds 1 to {}", result.upgrades.size(),
                                                MAX_UPGRADES));
    return result;
}
} // namespace

UpgradeCatalogueLoad LoadUpgradeCatalogue(const std::filesystem::path& path)
{
    return Read(engine::LoadAssetFile(path));
}

UpgradeCatalogueLoad ParseUpgradeCatalogue(std::string assetName, std::string_view text)
{
    return Read(engine::ParseAssetText(std::move(assetName), text));
}

} // namespace Tarvix::Tech
