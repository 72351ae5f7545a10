/*
 * Turns state configuration JSON into live state objects and back, and keeps an asset's records in
 * step with the registered classes. Both loaders go through ReadAsset, which finds each name in
 * the registry, creates a default instance and lets the authored fields overwrite it; mistakes in
 * a record gather in the result's error list instead of stopping the load. ReinitializeForType and
 * Clone serve an owner's table: the first rebuilds the records, the second gives each owner its
 * own objects.
 */
#include "states/StateConfigSO.h"

#include "states/StateFieldsJson.h"

#include "engine/core/DataAsset.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unordered_map>

namespace Tarvix::Tech
{
namespace
{

StateConfigLoad ReadAsset(const engine::AssetFile& file, const StateRegistry& registry)
{
    StateConfigLoad result;
    engine::AssetReader root(file, result.errors);
    if (!file.Ok())
        return result;

    auto asset = std::make_shared<StateConfigSO>();
    asset->AssetName = file.name;
    // Normalised name -> position of its first record, to report repeats.
    std::unordered_map<std::string, std::size_t> firstIndex;
    std::size_t index = 0;
    root.OptionalArray(
        "StatesList",
        [&](engine::AssetReader& entry)
        {
            // Counted before any early return, so positions match the file even when records are
            // skipped: for an unknown name, Idle, Idle, the repeat is reported as first at
            // StatesList[1], although that Idle is stored at position 0.
            const std::size_t at = index++;
            std::string name;
            if (!entry.Required("StateName", name))
                return;
            const StateClassInfo* info = registry.FindByName(name);
            if (!info)
            {
                entry.FieldError("StateName", fmt::format("unknown state class \"{}\": no state class is "
                                                          "registered under this name",
                                                          name));
                return;
            }
            if (!info->create)
            {
                entry.FieldError("StateName", fmt::format("state class \"{}\" is abstract; name one of its "
                                                          "concrete classes",
                                                          name));
                return;
            }
            // emplace leaves an existing entry alone, so a third record still points to the first
            // one. A repeat is reported but also stored, and the owner's table later keeps the
            // last.
            const auto [first, isNew] = firstIndex.emplace(StateRegistry::NormaliseName(name), at);
            if (!isNew)
                entry.FieldError("StateName", fmt::format("\"{}\" is listed again (first at StatesList[{}]); "
                                                          "the later record replaces the earlier one",
                                                          name, first->second));
            std::unique_ptr<IState> state = info->create();
            entry.OptionalObject("State",
                                 [&](engine::AssetReader& fields) { ReadStateFields(*state, fields); });
            entry.RejectUnknownFields();
            asset->StatesList.push_back(StateConfigSO::Config{name, std::move(state)});
        });
    root.RejectUnknownFields();
    // The asset is handed over even when errors were found; Ok() tells the two cases apart.
    result.asset = std::move(asset);
    return result;
}

bool IsOfClass(const IState& state, const StateClassInfo& info)
{
    // Compares the exact class: an object of a class derived from info.type does not match.
    return std::type_index(typeid(state)) == info.type;
}

} // namespace

StateConfigLoad StateConfigSO::LoadFromFile(const std::filesystem::path& path, const StateRegistry& registry)
{
    return ReadAsset(engine::LoadAssetFile(path), registry);
}

StateConfigLoad StateConfigSO::LoadFromJson(std::string assetName, std::string_view text,
                                            const StateRegistry& registry)
{
    return ReadAsset(engine::ParseAssetText(std::move(assetName), text), registry);
}

std::string StateConfigSO::ToJson() const
{
    nlohmann::json list = nlohmann::json::array();
    for (const Config& config : StatesList)
    {
        nlohmann::json record = nlohmann::json::object();
        record["StateName"] = config.StateName;
        // A record without an object gets no "State" key; the test is needed because
        // record["State"] inserts the key just by being named.
        if (config.State)
            WriteStateFields(*config.State, record["State"]);
        list.push_back(std::move(record));
    }
    nlohmann::json root = nlohmann::json::object();
    root["StatesList"] = std::move(list);
    return root.dump(2);
}

void StateConfigSO::ReinitializeForType(const std::type_info& ownerType, const StateRegistry& registry)
{
    // A later record with the same name wins, as it would in an owner's state table.
    std::unordered_map<std::string, Config> existing;
    // Records are moved out before the list is cleared, so authored objects survive; those not
    // claimed below are destroyed with this map. Example: records B, X, A for an owner whose
    // classes are A, B, C become A and B with their values, then a default C, and X is gone.
    for (Config& config : StatesList)
        existing[StateRegistry::NormaliseName(config.StateName)] = std::move(config);
    StatesList.clear();

    for (const StateClassInfo* info : registry.ClassesFor(ownerType))
    {
        auto found = existing.find(StateRegistry::NormaliseName(info->fullName));
        if (found == existing.end())
        {
            StatesList.push_back(Config{info->fullName, info->create()});
            continue;
        }
        Config& kept = found->second;
        // A record whose object is missing or of another class has no authored values to keep.
        if (!kept.State || !IsOfClass(*kept.State, *info))
            kept.State = info->create();
        StatesList.push_back(std::move(kept));
    }
}

StateConfigSO StateConfigSO::Clone() const
{
    StateConfigSO copy;
    copy.AssetName = AssetName;
    copy.StatesList.reserve(StatesList.size());
    // A record with no object is copied as such, so BuildStateTable can still log it by name.
    for (const Config& config : StatesList)
        copy.StatesList.push_back(Config{config.StateName, config.State ? config.State->Clone() : nullptr});
    return copy;
}

std::vector<std::string> ValidateStateConfigFile(const std::filesystem::path& path,
                                                 const StateRegistry& registry)
{
    return StateConfigSO::LoadFromFile(path, registry).errors;
}

} // namespace Tarvix::Tech
