/*
 * Turns the catalogue's JSON into an Inventory plus a list of error texts. LoadInventory takes it
 * from a path and ParseInventory from text in memory; both hand the parsed file to Read, which
 * walks the collections, then their items, and checks as it goes. A mistake adds a message but
 * does not stop the walk, so one pass can report several. The inventory is filled even when there
 * are errors, so a caller must test Ok() before using it.
 */
#include "shop/InventoryAsset.h"

#include "engine/core/DataAsset.h"

#include <fmt/format.h>

#include <map>

namespace Tarvix::Tech
{
namespace
{
// Reports a template name that is missing from the known set. The message lists the known names in
// the set's sorted order; an empty set gives an empty list.
void KnownTemplate(engine::AssetReader& item, std::string_view field, const std::string& value,
                   const std::set<std::string>& known)
{
    if (known.count(value))
        return;
    std::string list;
    for (const std::string& k : known)
        list += (list.empty() ? "" : ", ") + k;
    item.FieldError(field, fmt::format("unknown template \"{}\"; known: {}", value, list));
}

InventoryLoad Read(const engine::AssetFile& file, const InventoryTemplates& templates)
{
    InventoryLoad result;
    engine::AssetReader root(file, result.errors);
    // A file that did not load gives an empty inventory, and the checks below, which need its
    // contents, are not reached.
    if (!file.Ok())
        return result;
    std::map<std::string, std::string> firstAt; // id -> where it was first listed
    int c = 0;
    root.Array("collections",
               [&](engine::AssetReader& entry)
               {
                   InventoryCollection collection;
                   std::string type;
                   if (entry.Required("InventoryType", type))
                   {
                       if (type == "BASIC")
                           collection.Type = InventoryType::BASIC;
                       else if (type == "EPIC")
                           collection.Type = InventoryType::EPIC;
                       else
                           entry.FieldError("InventoryType",
                                            fmt::format("unknown type \"{}\"; known: BASIC, EPIC", type));
                   }
                   entry.Optional("TabButtonSprite", collection.TabButtonSprite);
                   entry.Optional("PanelSprite", collection.PanelSprite);
                   int i = 0;
                   entry.Array(
                       "InventoryItems",
                       [&](engine::AssetReader& item)
                       {
                           InventoryItem it;
                           item.Required("ItemId", it.ItemId);
                           item.Optional("Icon", it.Icon);
                           item.Required("BowTemplate", it.BowTemplate);
                           item.Required("ArrowTemplate", it.ArrowTemplate);
                           item.Optional("ByRV", it.ByRV);
                           item.Optional("Cost", it.Cost);
                           item.RejectUnknownFields();
                           // The place named in messages, counted from 0: the second item of the
                           // first collection is collections[0].InventoryItems[1]. i moves on here
                           // even for a faulty item, while c moves on only after the whole
                           // collection, so the places match the file.
                           const std::string here = fmt::format("collections[{}].InventoryItems[{}]", c, i++);
                           if (!it.ItemId.empty())
                           {
                               // emplace leaves an id that is already there untouched, so a third
                               // listing is also reported against the first.
                               const auto [first, fresh] = firstAt.emplace(it.ItemId, here);
                               if (!fresh)
                                   item.FieldError("ItemId",
                                                   fmt::format("\"{}\" is listed again (first at {})",
                                                               it.ItemId, first->second));
                           }
                           else
                               item.FieldError("ItemId", "is empty");
                           if (it.Cost < 0)
                               item.FieldError("Cost", fmt::format("price {} is below 0", it.Cost));
                           if (!it.BowTemplate.empty())
                               KnownTemplate(item, "BowTemplate", it.BowTemplate, templates.bows);
                           if (!it.ArrowTemplate.empty())
                               KnownTemplate(item, "ArrowTemplate", it.ArrowTemplate, templates.arrows);
                           // Moving can empty the item's strings, so this has to stay after the
                           // checks that read them.
                           collection.InventoryItems.push_back(std::move(it));
                       });
                   entry.RejectUnknownFields();
                   result.inventory.m_InventoryCollections.push_back(std::move(collection));
                   ++c;
               });
    root.RejectUnknownFields();
    // An empty array gets this message and the one below, since no id was recorded.
    if (root.Has("collections") && result.inventory.m_InventoryCollections.empty())
        root.FieldError("collections", "is empty: the shop opens its first tab");
    if (root.Has("collections") && !firstAt.count(FIRST_ITEM_ID))
        root.FieldError("collections",
                        fmt::format("no item \"{}\", which a fresh install owns and uses", FIRST_ITEM_ID));
    return result;
}
} // namespace

InventoryLoad LoadInventory(const std::filesystem::path& path, const InventoryTemplates& templates)
{
    return Read(engine::LoadAssetFile(path), templates);
}

InventoryLoad ParseInventory(std::string assetName, std::string_view text,
                             const InventoryTemplates& templates)
{
    return Read(engine::ParseAssetText(std::move(assetName), text), templates);
}

} // namespace Tarvix::Tech
