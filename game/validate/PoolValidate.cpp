/*
 * Reads a pool set and appends the reader's errors, then the entries whose template key has no
 * shipped template, then the pools the idle-arcade shop needs and no entry names. The template
 * check covers whatever entries were read, even after a failed load; the check for missing pools
 * needs a loaded set.
 */
#include "game/validate/PoolValidate.h"

#include "Modules/SDK-Module/Managers/PoolSetAsset.h"
#include "game/idle/ShopFittings.h"
#include "game/scenes/ShippedPools.h"
#include "idlearcade/items/ItemTypePoolId.h"
#include "idlearcade/items/MoneyBill.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace game
{
namespace
{
// The pools the idle-arcade shop takes from, and what for.
std::vector<std::pair<std::string, const char*>> RequiredPools()
{
    using namespace Tarvix::Tech::IdleArcade;
    // The second half of each pair ends the report's sentence "takes ... from". The bill and goods
    // names come from the code that defines them and follow a change there; "IACustomer" is a
    // literal and does not.
    return {{"IACustomer", "its customers"},
            {MoneyBill::POOL_ID, "the bills its customers pay with"},
            {ItemTypeExtentions::PoolId(SHOP_GOODS), "the goods of its supply points"}};
}
} // namespace

void ValidatePoolFile(const std::filesystem::path& file, std::vector<std::string>& problems)
{
    const Tarvix::Tech::PoolSetLoad set = Tarvix::Tech::LoadPoolSet(file);
    problems.insert(problems.end(), set.errors.begin(), set.errors.end());
    for (const Tarvix::Tech::PoolSetEntry& entry : set.entries)
        if (!ShippedPoolTemplate(entry.templateKey))
            problems.push_back(
                fmt::format("{}: field \"{}.template\": unknown template \"{}\"; the pool \"{}\" "
                            "is not created",
                            set.assetName, entry.fieldPath, entry.templateKey, entry.name));
    // Entries of a set that did not load may be incomplete, and needed pools would then be
    // reported as missing on top of the real error.
    if (!set.loaded)
        return;
    for (const auto& [pool, use] : RequiredPools())
        if (std::none_of(set.entries.begin(), set.entries.end(),
                         // Named again: clang 14 (the web build's) cannot capture a structured binding.
                         [&name = pool](const Tarvix::Tech::PoolSetEntry& e) { return e.name == name; }))
            problems.push_back(
                fmt::format("{}: field \"pools\": no pool \"{}\", which the idle-arcade shop takes "
                            "{} from",
                            set.assetName, pool, use));
}

} // namespace game
