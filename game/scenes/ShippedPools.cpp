/*
 * Loads the shipped pool set and registers its pools, with ShippedPoolTemplate turning template
 * keys into object factories.
 */
#include "game/scenes/ShippedPools.h"

#include "Modules/SDK-Module/Managers/PoolSetAsset.h"
#include "game/idle/customers/CustomerTemplate.h"
#include "game/idle/stock/ItemTemplates.h"
#include "game/validate/Validate.h"

namespace game
{

engine::PoolFactory ShippedPoolTemplate(const std::string& templateKey)
{
    // Items are asked first, so a key known to both resolvers yields the item factory.
    if (engine::PoolFactory items = ItemPoolTemplate(templateKey))
        return items;
    if (engine::PoolFactory customers = CustomerPoolTemplate(templateKey))
        return customers;
    return {};
}

std::vector<std::string> InstallShippedPools(engine::PoolSet& pools)
{
    const Tarvix::Tech::PoolSetLoad set =
        Tarvix::Tech::LoadPoolSet(ShippedAssetDir() / "pools" / "PoolSet.json");
    // Load errors come first; registration is handed the same list.
    std::vector<std::string> problems = set.errors;
    if (set.loaded)
        Tarvix::Tech::RegisterPools(pools, set, ShippedPoolTemplate, problems);
    return problems;
}

} // namespace game
