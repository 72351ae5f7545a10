#pragma once
// A state configuration asset: the states of one owner class with their authored field values.
// On disk it is a JSON file:
//
//     {
//       "StatesList": [
//         { "StateName": "Tarvix::Tech::RunnerPlayerJumpForward", "State": { "m_JumpForce": 12.5 } },
//         { "StateName": "Tarvix::Tech::RunnerPlayerIdleScan" }
//       ]
//     }
//
// "State" holds the fields the state binds (StateFields.h); a field or a whole "State" left out keeps
// the class's defaults. Every owner works on its own deep copy (Clone), never on the asset's objects.
#include "states/IState.h"
#include "states/StateRegistry.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Tarvix::Tech
{

class StateConfigSO;

// The outcome of reading an asset. `asset` is null only when the file could not be read or parsed;
// otherwise it holds every record that names a known state class, and `errors` lists each mistake
// (one line each, naming file, field and value).
struct StateConfigLoad
{
    std::shared_ptr<StateConfigSO> asset;
    std::vector<std::string> errors;

    bool Ok() const { return asset != nullptr && errors.empty(); }
};

class StateConfigSO
{
public:
    struct Config
    {
        std::string StateName;         // the state class's full name, namespace included
        std::unique_ptr<IState> State; // the state with its authored values
    };

    StateConfigSO() = default;
    StateConfigSO(StateConfigSO&&) = default;
    StateConfigSO& operator=(StateConfigSO&&) = default;

    std::vector<Config> StatesList;
    // What messages call this asset: the file name it was read from, if any.
    std::string AssetName;

    static StateConfigLoad LoadFromFile(const std::filesystem::path& path,
                                        const StateRegistry& registry = StateRegistry::Instance());
    // The same from text in memory; `assetName` is what messages call the file.
    static StateConfigLoad LoadFromJson(std::string assetName, std::string_view text,
                                        const StateRegistry& registry = StateRegistry::Instance());
    // The asset as JSON text in the format above, every bound field written out.
    std::string ToJson() const;

    // Rebuilds StatesList for an owner class: one record per concrete class registered for exactly
    // `ownerType`, in registration order. A class that already has a record keeps it (and its authored
    // values); a class without one gets a default instance; records of any other class are dropped.
    void ReinitializeForType(const std::type_info& ownerType,
                             const StateRegistry& registry = StateRegistry::Instance());

    // A deep copy: the same records with new state objects holding the same field values.
    StateConfigSO Clone() const;
};

// The problems `tarvix validate` reports for one asset file; empty when it is sound.
std::vector<std::string> ValidateStateConfigFile(const std::filesystem::path& path,
                                                 const StateRegistry& registry = StateRegistry::Instance());

} // namespace Tarvix::Tech
