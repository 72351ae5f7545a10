/*
 * Checks that the shipped pool list and the code behind it agree. An item kind leads to a pool by
 * its PoolId, the pool's entry to a factory by its template key, and the object the factory makes
 * must lead back to the same kind. The validator is then run over the shipped file, which must
 * give no problems, and over a small faulty one in a scratch folder, whose messages are compared
 * word for word.
 */
#include "Modules/SDK-Module/Managers/PoolSetAsset.h"
#include "game/scenes/ShippedPools.h"
#include "game/validate/PoolValidate.h"
#include "game/validate/Validate.h"
#include "idlearcade/items/ItemTypePoolId.h"
#include "idlearcade/items/MoneyBill.h"
#include "support/TempDir.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Tarvix::Tech::IdleArcade::Item;
namespace Kinds = Tarvix::Tech::IdleArcade::ItemTypeExtentions;

TEST(ItemPoolsTest, EachItemPoolOfTheShippedSetMakesItemsOfItsOwnKind)
{
    const Tarvix::Tech::PoolSetLoad set =
        Tarvix::Tech::LoadPoolSet(game::ShippedAssetDir() / "pools" / "PoolSet.json");
    ASSERT_TRUE(set.Ok());
    engine::World world;
    for (Item::Type kind : {Item::Type::MoneyBill, Item::Type::Pistol, Item::Type::BlackMetal})
    {
        const std::string pool = Kinds::PoolId(kind);
        SCOPED_TRACE(pool);
        const auto entry = std::find_if(set.entries.begin(), set.entries.end(),
                                        [&](const Tarvix::Tech::PoolSetEntry& e) { return e.name == pool; });
        // Must stop the test here, since the entry is dereferenced next.
        ASSERT_NE(entry, set.entries.end());
        EXPECT_GT(entry->initialSize, 0);
        engine::PoolFactory make = game::ShippedPoolTemplate(entry->templateKey);
        ASSERT_TRUE(make);
        engine::SceneObject* object = make(world);
        ASSERT_NE(object, nullptr);
        const Item* item = object->GetComponent<Item>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ItemType(), kind);
        // The MoneyBill component has to be there for the money kind and missing for the other
        // two, so both sides are true for MoneyBill and false for Pistol and BlackMetal.
        EXPECT_EQ(object->GetComponent<Tarvix::Tech::IdleArcade::MoneyBill>() != nullptr,
                  kind == Item::Type::MoneyBill);
    }
    // An unknown key gives an empty factory, which tests as false.
    EXPECT_FALSE(game::ShippedPoolTemplate("Sword"));
}

TEST(ItemPoolsTest, ThePoolSetIsValidatedUpToItsTemplatesAndThePoolsTheShopTakesFrom)
{
    std::vector<std::string> shipped;
    game::ValidatePoolFile(game::ShippedAssetDir() / "pools" / "PoolSet.json", shipped);
    EXPECT_TRUE(shipped.empty()) << shipped.front();

    tests::TempDir dir;
    dir.WriteFile("PoolSet.json", R"({"pools": [{"name": "MoneyBill"}, {"name": "IACustomer"},
                                                {"name": "Gold", "template": "GoldBar"}]})");
    std::vector<std::string> problems;
    game::ValidatePoolFile(dir / "PoolSet.json", problems);
    // Entries are counted from 0, so pools[2] is "Gold", the third. The two entries without a
    // template raise no problem, and the missing pool is reported after the faulty entry.
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "PoolSet.json: field \"pools[2].template\": unknown template \"GoldBar\"; the pool "
                  "\"Gold\" is not created",
                  "PoolSet.json: field \"pools\": no pool \"Pistol\", which the idle-arcade shop takes "
                  "the goods of its supply points from"}));
}
