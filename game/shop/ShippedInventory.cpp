/*
 * Loads the shop catalogue against the template names the game can draw, and dresses the hero in
 * the current item when the gameplay scene starts.
 */
#include "game/shop/ShippedInventory.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/shop/ShopLooks.h"
#include "game/validate/Validate.h"
#include "shop/InventoryAsset.h"
#include "shop/InventoryController.h"

namespace game
{

std::shared_ptr<Tarvix::Tech::Inventory> LoadShippedInventory()
{
    Tarvix::Tech::InventoryLoad load =
        Tarvix::Tech::LoadInventory(ShippedAssetDir() / SHOP_FOLDER / INVENTORY_FILE, ShopTemplates());
    for (const std::string& p : load.errors)
        engine::Log::Error("Shop", p);
    if (!load.Ok())
        return nullptr;
    return std::make_shared<Tarvix::Tech::Inventory>(std::move(load.inventory));
}

void HeroLook::Start()
{
    Tarvix::Tech::InventoryController* inventory = m_Inventory.Get();
    engine::SceneObject* hero = m_Hero.Get();
    // With either object gone, or no current item, the hero keeps the look it already has.
    if (inventory && hero && inventory->CurrentItem())
        DressHero(*hero, *inventory->CurrentItem());
}

} // namespace game
