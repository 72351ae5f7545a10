#pragma once
// A pool set as a data asset (game/assets/pools/PoolSet.json): the pools the GlobalPoolManager's
// pool set holds, each made from a template by catalogue key.
//
//     {
//       "pools": [
//         { "name": "IACustomer", "template": "IACustomer", "initialSize": 6 },
//         { "name": "MoneyBill", "template": "MoneyBill", "initialSize": 40 }
//       ]
//     }
//
// "template" defaults to the pool's name, "initialSize" (objects made up front) to 0. Mistakes are
// reported naming file, field and value: an empty or repeated name, a size outside 0..MAX_INITIAL_SIZE,
// and, when the pools are registered, a template key the resolver does not know.
#include "engine/pool/ObjectPool.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class PoolSet;
}

namespace Tarvix::Tech
{

inline constexpr int MAX_INITIAL_SIZE = 1000; // objects a pool makes at start

struct PoolSetEntry
{
    std::string name;
    std::string templateKey;
    int initialSize = 0;
    std::string fieldPath; // "pools[1]", for messages about this entry
};

struct PoolSetLoad
{
    std::string assetName;
    std::vector<PoolSetEntry> entries; // every entry with a name, in file order
    std::vector<std::string> errors;
    bool loaded = false; // the file was read and parsed

    bool Ok() const { return loaded && errors.empty(); }
};

PoolSetLoad LoadPoolSet(const std::filesystem::path& path);
// The same from text in memory; `assetName` is what messages call the file.
PoolSetLoad ParsePoolSet(std::string assetName, std::string_view text);

// The factory that makes an object of a template key; an empty one for an unknown key.
using PoolTemplateResolver = std::function<engine::PoolFactory(const std::string& templateKey)>;

// Registers one pool per entry, in file order, making each pool's initial objects. An entry whose
// template is unknown is skipped and reported in `errors`. Returns the number of pools registered.
int RegisterPools(engine::PoolSet& pools, const PoolSetLoad& set, const PoolTemplateResolver& resolve,
                  std::vector<std::string>& errors);

} // namespace Tarvix::Tech
