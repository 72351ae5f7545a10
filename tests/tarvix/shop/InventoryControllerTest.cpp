/*
 * Exercises a shop controller through purchases, equipping and restarts, with its settings kept in
 * a temporary directory. A restart throws the host away and builds another with a new catalogue,
 * so what the player owns afterwards can only have come from the stored strings. The owned ids are
 * stored as one list joined by colons, and the equipped id has its own key. Coins come from the
 * host's currency and are set by the tests.
 */
#include "support/TestHost.h"

#include "engine/core/Log.h"
#include "shop/InventoryAsset.h"
#include "shop/InventoryController.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tarvix::Tech;
using tarvix_tests::TestHost;

namespace
{
// Returns a new catalogue on each call, because the bought flag sits on the items themselves and a
// shared one would carry purchases over a restart. Item1 comes first and costs nothing.
std::shared_ptr<Inventory> ShopCatalogue()
{
    auto inventory = std::make_shared<Inventory>();
    InventoryCollection basic;
    basic.InventoryItems = {{"Item1", "", "b1", "a1", false, 0},
                            {"Item2", "", "b2", "a2", false, 50},
                            {"Item3", "", "b3", "a3", false, 80}};
    InventoryCollection epic;
    epic.Type = InventoryType::EPIC;
    epic.InventoryItems = {{"Epic1", "", "b4", "a4", false, 500}};
    inventory->m_InventoryCollections = {basic, epic};
    return inventory;
}

class InventoryFixture : public ::testing::Test
{
protected:
    // Outlives the games started in it, which is what lets settings carry over from one start to
    // the next.
    tests::TempDir dir;
    std::unique_ptr<TestHost> game;
    InventoryController* shop = nullptr;
    std::vector<std::string> bought;

    void SetUp() override { StartGame(); }
    // A start of the game: the stored settings read back from disk, the catalogue anew.
    void StartGame(const std::function<void(engine::StoredSettings&)>& before = {})
    {
        shop = nullptr;
        game.reset();
        game = std::make_unique<TestHost>(
            dir.Path(),
            [&](TestHost& h)
            {
                // The stored strings are changed before the shop exists, so it finds them when it
                // loads.
                if (before)
                    before(h.settings);
                shop = h.world.CreateObject("Shop")->AddComponent<InventoryController>();
                shop->m_Inventory = ShopCatalogue();
            });
        game->runner.Run(1);
        // Each start makes a new controller, so the listener is added again; being added after the
        // first frame, it hears nothing raised during loading.
        shop->OnItemBought.Add([this](const InventoryItem& item) { bought.push_back(item.ItemId); });
    }
    void SetCoins(int n) { game->currency->SetCurrencyCount(Bindings::Currency::Coin, n); }
    int Coins() { return game->currency->GetCurrencyCount(Bindings::Currency::Coin); }
    // Dereferences the lookup directly, so the id has to be in the catalogue.
    InventoryItem& Item(const std::string& id) { return *shop->GetInventoryItemForId(id); }
};
} // namespace

TEST_F(InventoryFixture, AFreshInstallOwnsAndUsesTheFirstItem)
{
    EXPECT_EQ(shop->AvailableItems(), std::set<std::string>{"Item1"});
    ASSERT_NE(shop->CurrentItem(), nullptr);
    EXPECT_EQ(shop->CurrentItem()->ItemId, "Item1");
}

TEST_F(InventoryFixture, CoinsBuyAtExactlyThePriceAndNotOneShort)
{
    struct Case
    {
        const char* id;
        int coins;
        bool buys;
    };
    // The cases share one shop and run in order: Item2 is refused at 49 coins and then bought at
    // 50. A refusal must leave the coins untouched, and a purchase at the exact price leaves 0.
    for (const Case& c : {Case{"Item2", 49, false}, Case{"Item2", 50, true}, Case{"Epic1", 499, false},
                          Case{"Epic1", 500, true}})
    {
        bought.clear();
        SetCoins(c.coins);
        const bool before = shop->IsItemBought(c.id);
        shop->BuyItemWithCoins(Item(c.id));
        EXPECT_EQ(shop->IsItemBought(c.id), c.buys || before) << c.id << " with " << c.coins;
        EXPECT_EQ(Coins(), c.buys ? 0 : c.coins) << c.id << " with " << c.coins;
        EXPECT_EQ(bought.size(), c.buys ? 1u : 0u);
        if (c.buys)
        {
            EXPECT_EQ(shop->CurrentItem()->ItemId, c.id) << "a purchase equips";
            EXPECT_TRUE(Item(c.id).IsItemBought);
        }
    }
}

TEST_F(InventoryFixture, PurchasesAndTheEquippedItemSurviveARestart)
{
    SetCoins(200);
    shop->BuyItemWithCoins(Item("Item2"));
    shop->BuyItemWithCoins(Item("Item3"));
    // Buying Item3 equipped it, so going back to Item2 makes the stored choice differ from the
    // last purchase. The coins left are 200 - 50 - 80 = 70.
    shop->EquipItem(Item("Item2"));
    StartGame();
    EXPECT_EQ(shop->AvailableItems(), (std::set<std::string>{"Item1", "Item2", "Item3"}));
    EXPECT_EQ(shop->CurrentItem()->ItemId, "Item2");
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(game->settings.GetString(InventoryController::KEY_INVENTORY_BOUGHT), "Item1:Item2:Item3");
}

TEST_F(InventoryFixture, AnEmptyPieceOfTheStoredListIsSkipped)
{
    StartGame(
        [](engine::StoredSettings& s)
        {
            // Splitting at the colons gives Item1, an empty piece and Item3; the empty piece must
            // not make the record unreadable.
            s.SetString(InventoryController::KEY_INVENTORY_BOUGHT, "Item1::Item3");
            s.SetString(InventoryController::KEY_INVENTORY_CURRENT_ITEM_ID, "Item3");
        });
    EXPECT_EQ(shop->AvailableItems(), (std::set<std::string>{"Item1", "Item3"}));
    EXPECT_EQ(shop->CurrentItem()->ItemId, "Item3");
}

TEST_F(InventoryFixture, AnUnreadableRecordIsKeptAsideAndTheShopStartsFromNothingBought)
{
    // Starts before the game does, so it catches errors logged while the shop loads.
    engine::LogCapture capture;
    StartGame(
        [](engine::StoredSettings& s)
        {
            // Sword9 is not in the catalogue, and one unknown id makes the whole record unreadable
            // instead of being dropped alone.
            s.SetString(InventoryController::KEY_INVENTORY_BOUGHT, "Item1:Sword9");
            s.SetString(InventoryController::KEY_INVENTORY_CURRENT_ITEM_ID, "Sword9");
        });
    EXPECT_EQ(shop->AvailableItems(), std::set<std::string>{"Item1"});
    EXPECT_EQ(shop->CurrentItem()->ItemId, "Item1");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Sword9"), 1);
    // The list and the equipped id are kept together, joined by a bar, and the original key is
    // removed.
    EXPECT_EQ(game->settings.GetString(InventoryController::KEY_INVENTORY_BOUGHT_UNREADABLE),
              "Item1:Sword9|Sword9");
    EXPECT_FALSE(game->settings.HasKey(InventoryController::KEY_INVENTORY_BOUGHT));
}
