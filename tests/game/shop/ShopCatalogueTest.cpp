// The shop catalogue: what ships, and each mistake named by file, field and value, the same words
// from the game's loader and from `tarvix validate`.
#include "game/shop/ShippedInventory.h"
#include "game/shop/ShopLooks.h"
#include "game/validate/ShopValidate.h"
#include "shop/Inventory.h"
#include "shop/InventoryAsset.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

// Loads the shipped inventory and checks that both template names of each item resolve to a look,
// then feeds broken inventories to two readers. Each broken case is an item list wrapped into a
// one-collection JSON text. ParseInventory gets that text directly and ValidateShopFile gets it
// through a temporary file, so the first message of each can be compared.
TEST(ShopCatalogueTest, TwoCollectionsOfSixItemsWithKnownLooks)
{
    auto inventory = game::LoadShippedInventory();
    ASSERT_NE(inventory, nullptr);
    ASSERT_EQ(inventory->m_InventoryCollections.size(), 2u);
    for (const auto& collection : inventory->m_InventoryCollections)
    {
        // Six is a lower bound here, while the number of collections above must match exactly.
        EXPECT_GE(collection.InventoryItems.size(), 6u);
        for (const auto& item : collection.InventoryItems)
        {
            EXPECT_TRUE(game::BladeFor(item.BowTemplate)) << item.ItemId;
            EXPECT_TRUE(game::TrailFor(item.ArrowTemplate)) << item.ItemId;
        }
    }
}

TEST(ShopCatalogueTest, MistakesAreNamedByFileFieldAndValue)
{
    struct Case
    {
        const char* what;
        std::string items;
        std::string expected;
    };
    // The valid first item of the cases that break the second one, which is why their messages
    // point at InventoryItems[1]. The last case leaves it out so that no "Item1" is listed.
    const std::string FIRST =
        R"({"ItemId": "Item1", "BowTemplate": "Blade_Steel", "ArrowTemplate": "Trail_White"})";
    const Case cases[] = {
        {"a duplicate id",
         FIRST + R"(, {"ItemId": "Item1", "BowTemplate": "Blade_Gold", "ArrowTemplate": "Trail_Gold"})",
         "Inventory.json: field \"collections[0].InventoryItems[1].ItemId\": \"Item1\" is listed again "
         "(first at "
         "collections[0].InventoryItems[0])"},
        {"a price below 0",
         FIRST +
             R"(, {"ItemId": "Item2", "BowTemplate": "Blade_Gold", "ArrowTemplate": "Trail_Gold", "Cost": -1})",
         "field \"collections[0].InventoryItems[1].Cost\": price -1 is below 0"},
        {"an unknown bow",
         FIRST + R"(, {"ItemId": "Item2", "BowTemplate": "Bow_Elf", "ArrowTemplate": "Trail_Gold"})",
         "field \"collections[0].InventoryItems[1].BowTemplate\": unknown template \"Bow_Elf\""},
        {"an unknown arrow",
         FIRST + R"(, {"ItemId": "Item2", "BowTemplate": "Blade_Gold", "ArrowTemplate": "Fire"})",
         "field \"collections[0].InventoryItems[1].ArrowTemplate\": unknown template \"Fire\""},
        {"no first item",
         R"({"ItemId": "Item2", "BowTemplate": "Blade_Gold", "ArrowTemplate": "Trail_Gold"})",
         "no item \"Item1\""},
    };
    tests::TempDir dir;
    for (const Case& c : cases)
    {
        const std::string text =
            R"({"collections": [{"InventoryType": "BASIC", "InventoryItems": [)" + c.items + "]}]}";
        const auto load = Tarvix::Tech::ParseInventory("Inventory.json", text, game::ShopTemplates());
        // The lines below take the front of the error list, so a case that loads without an error
        // has to end the test here.
        ASSERT_FALSE(load.Ok()) << c.what;
        EXPECT_NE(load.errors.front().find(c.expected), std::string::npos)
            << c.what << ": " << load.errors.front();
        // Declared inside the loop so that the front entry is this case's own message and not one
        // left by an earlier case.
        std::vector<std::string> problems;
        game::ValidateShopFile(dir.WriteFile("Inventory.json", text), problems);
        ASSERT_FALSE(problems.empty()) << c.what;
        // The parser was given the bare name and the validator a path in the temporary folder, so
        // equality also requires the validator to name the file without its folder.
        EXPECT_EQ(problems.front(), load.errors.front());
    }
}
