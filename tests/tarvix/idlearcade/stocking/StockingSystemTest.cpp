/*
 * Checks a shelf that fills a fixed list of points in order and gives its items back last in,
 * first out. An item counts, and can be removed, from the moment it is added, while its flight to
 * the point takes MOVE_DURATION; the tests run the world that long before they check positions.
 * Points are given in the shelf's own space, and items end at the matching world positions.
 */
#include "idlearcade/stocking/StockingSystem.h"
#include "idlearcade/items/GoodsItem.h"

#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tarvix::Tech::IdleArcade;
using IAItem = Tarvix::Tech::IdleArcade::Item;

namespace
{
// The shelf is both moved and turned half round, so a point used without its transform lands
// visibly wrong. Its four points form two layers of two.
class StockingSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::SceneObject* shelf = world.CreateObject("Shelf");
        shelf->GetTransform().SetPosition({5.0f, 0.0f, 2.0f});
        shelf->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        stock = shelf->AddComponent<StockingSystem>();
        stock->m_StockingOriginTransform = shelf->Handle();
        stock->m_StockingPoints = {{0, 1, 0}, {1, 1, 0}, {0, 2, 0}, {1, 2, 0}};
    }

    IAItem* MakeItem()
    {
        engine::SceneObject* object = world.CreateObject("Goods" + std::to_string(items.size()));
        auto* item = object->AddComponent<GoodsItem>();
        items.push_back(item);
        return item;
    }

    engine::World world;
    engine::HeadlessRunner runner{world};
    StockingSystem* stock = nullptr;
    std::vector<IAItem*> items;
};
} // namespace

TEST_F(StockingSystemTest, FourPointsFillInOrderAndEmptyLastInFirstOut)
{
    // The fifth item finds no point left and must be ignored: it never starts to move and does not
    // appear among the removed ones.
    for (int i = 0; i < 5; ++i)
        stock->AddItem(MakeItem());
    EXPECT_EQ(stock->ItemsInStock(), 4); // counted at once, while still flying
    EXPECT_TRUE(stock->IsStockFull());
    runner.RunSeconds(IAItem::MOVE_DURATION + 0.05);

    for (int i = 0; i < 4; ++i)
    {
        const engine::Transform& t = items[i]->GetTransform();
        EXPECT_EQ(t.Parent(), nullptr) << i; // a world move leaves it without a parent
        EXPECT_NEAR(glm::distance(t.Position(), stock->PointPosition(i)), 0.0f, 1e-4f) << i;
        // Items end at a world turn of 90 degrees about up, although the shelf itself stands at
        // 180.
        EXPECT_NEAR(glm::distance(t.EulerAngles(), glm::vec3(0.0f, 90.0f, 0.0f)), 0.0f, 0.05f) << i;
    }
    // Point 1 is (1, 1, 0) in a shelf turned half round: one unit to the world's -x.
    EXPECT_NEAR(glm::distance(stock->PointPosition(1), glm::vec3(4.0f, 1.0f, 2.0f)), 0.0f, 1e-4f);
    EXPECT_FALSE(items[4]->IsMoving());

    std::vector<IAItem*> removed;
    // RemoveItem returns null once the stock is empty, which ends the loop.
    while (IAItem* item = stock->RemoveItem())
        removed.push_back(item);
    EXPECT_EQ(removed, (std::vector<IAItem*>{items[3], items[2], items[1], items[0]}));
    EXPECT_TRUE(stock->IsStockEmpty());
    EXPECT_EQ(stock->RemoveItem(), nullptr);
}

TEST_F(StockingSystemTest, AFreedPointIsTheNextOneFilled)
{
    stock->AddItem(MakeItem());
    stock->AddItem(MakeItem());
    // No time has run yet, so this item is taken back in mid-flight. Its point is free at once,
    // and the third item must go to point 1, not point 2.
    EXPECT_EQ(stock->RemoveItem(), items[1]);
    stock->AddItem(MakeItem());
    runner.RunSeconds(IAItem::MOVE_DURATION + 0.05);
    EXPECT_NEAR(glm::distance(items[2]->GetTransform().Position(), stock->PointPosition(1)), 0.0f, 1e-4f);
    EXPECT_EQ(stock->Items(), (std::vector<IAItem*>{items[0], items[2]}));
}
