/*
 * Loads the catalogue against the shop's templates and moves the loader's errors to the end of the
 * caller's list.
 */
#include "game/validate/ShopValidate.h"

#include "game/shop/ShopLooks.h"
#include "shop/InventoryAsset.h"

namespace game
{

void ValidateShopFile(const std::filesystem::path& file, std::vector<std::string>& problems)
{
    for (std::string& p : Tarvix::Tech::LoadInventory(file, ShopTemplates()).errors)
        problems.push_back(std::move(p));
}

} // namespace game
