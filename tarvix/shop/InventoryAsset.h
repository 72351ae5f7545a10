#pragma once
// The shop's catalogue as a data asset (game/assets/shop/Inventory.json):
//
//     { "collections": [
//         { "InventoryType": "BASIC", "TabButtonSprite": "tab_basic", "PanelSprite": "panel_basic",
//           "InventoryItems": [
//             { "ItemId": "Item1", "Icon": "steel", "BowTemplate": "Blade_Steel",
//               "ArrowTemplate": "Trail_White", "Cost": 0 } ] } ] }
//
// Every mistake names file, field and value: an unknown type, an item id listed twice over the
// whole catalogue, a price below 0, a template the game does not know, no "Item1" (the item a
// fresh install owns and uses). A catalogue with any mistake is refused whole by the game.
#include "shop/Inventory.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvix::Tech
{

inline constexpr const char* FIRST_ITEM_ID = "Item1";

struct InventoryTemplates
{
    std::set<std::string> bows;
    std::set<std::string> arrows;
};

struct InventoryLoad
{
    Inventory inventory;
    std::vector<std::string> errors;
    bool Ok() const { return errors.empty(); }
};

InventoryLoad LoadInventory(const std::filesystem::path& path, const InventoryTemplates& templates);
InventoryLoad ParseInventory(std::string assetName, std::string_view text,
                             const InventoryTemplates& templates);

} // namespace Tarvix::Tech
