/*
 * Checks a stock that lays out a grid of slots in its own space and flies money bills into them.
 * The slots must be baked with CacheStashPositions after the grid's size is set and before items
 * are added, or the stock has no room. An added bill takes a slot at once but can be removed only
 * after it lands, so the tests step a headless world to separate the two moments. The remaining
 * tests cover slot positions and turns, the reuse of freed slots and the authoring preview.
 */
#include "idlearcade/stocking/ProceduralStockSystem.h"
#include "idlearcade/items/MoneyBill.h"

#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace Tarvix::Tech::IdleArcade;
using IAItem = Tarvix::Tech::IdleArcade::Item;

namespace
{
// Gives each test a fresh world with one stock, placed away from the origin so that a mix-up of
// local and world positions shows. The slots are left unbaked, because the tests first choose
// their own grid.
class ProceduralStockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::SceneObject* till = world.CreateObject("MoneyPile");
        till->GetTransform().SetPosition({-3.0f, 0.0f, 4.0f});
        stock = till->AddComponent<ProceduralStockSystem>();
    }

    // Bills are kept in the order they were made, including those the stock refuses, so bills[2]
    // is the third one made whatever became of it.
    MoneyBill* MakeBill()
    {
        auto* bill = world.CreateObject("Bill" + std::to_string(bills.size()))->AddComponent<MoneyBill>();
        bills.push_back(bill);
        return bill;
    }

    // Runs slightly past the flight time, so the arrival is not missed by a frame's rounding.
    void Land() { runner.RunSeconds(MoneyBill::MOVE_DURATION + 0.05); }

    engine::World world;
    engine::HeadlessRunner runner{world};
    ProceduralStockSystem* stock = nullptr;
    std::vector<MoneyBill*> bills;
};

float Distance(const glm::vec3& a, const glm::vec3& b)
{
    return glm::distance(a, b);
}
} // namespace

// 81 slots are nine layers of nine. Slots are numbered along z first, then x, then upward, half a
// unit apart: slot 3 is the first step in x, slot 9 starts the second layer, and slot 80 is the
// last of the ninth, at height 8 x 0.5 = 4.
TEST_F(ProceduralStockTest, TheDefaultGridIsNineSlotsALayerCentredOnTheStock)
{
    stock->CacheStashPositions();
    ASSERT_EQ(stock->m_StockPositions.size(), 81u);
    struct Row
    {
        int slot;
        glm::vec3 at;
    };
    for (const Row& row :
         {Row{0, {-0.5f, 0.0f, -0.5f}}, Row{1, {-0.5f, 0.0f, 0.0f}}, Row{3, {0.0f, 0.0f, -0.5f}},
          Row{8, {0.5f, 0.0f, 0.5f}}, Row{9, {-0.5f, 0.5f, -0.5f}}, Row{80, {0.5f, 4.0f, 0.5f}}})
    {
        const ProceduralStockSystem::PosRot& slot = stock->m_StockPositions[std::size_t(row.slot)];
        EXPECT_NEAR(Distance(slot.LocalPos, row.at), 0.0f, 1e-6f) << row.slot;
        // A quaternion and its negative are the same rotation, so w may be 1 or -1 for no turn.
        EXPECT_NEAR(std::abs(slot.LocalRot.w), 1.0f, 1e-6f) << row.slot; // no turn
    }
}

TEST_F(ProceduralStockTest, AnEvenCountReachesOneSlotFurtherOnTheNegativeSide)
{
    stock->rows = 4;
    stock->cols = 1;
    stock->height = 1;
    stock->CacheStashPositions();
    std::vector<float> offsets;
    for (const auto& slot : stock->m_StockPositions)
        offsets.push_back(slot.LocalPos.x);
    // The grid starts half the count, rounded down, below the centre. Four slots run from -2 x 0.5
    // = -1 up to 0.5, while three would run evenly from -0.5 to 0.5.
    EXPECT_EQ(offsets, (std::vector<float>{-1.0f, -0.5f, 0.0f, 0.5f}));
}

TEST_F(ProceduralStockTest, RandomTurnsAreAboutUpAndWithinTheRange)
{
    stock->m_RandomizeRotation = true;
    stock->m_YRotationMinMax = {10.0f, 40.0f};
    stock->CacheStashPositions();
    std::set<int> seen;
    for (const auto& slot : stock->m_StockPositions)
    {
        const glm::vec3 euler = glm::degrees(glm::eulerAngles(slot.LocalRot));
        EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
        EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
        EXPECT_GE(euler.y, 10.0f - 1e-3f);
        EXPECT_LE(euler.y, 40.0f + 1e-3f);
        // Turns are grouped by whole degree, so tiny differences between slots do not pass for a
        // real spread.
        seen.insert(int(euler.y));
    }
    EXPECT_GT(seen.size(), 5u); // really drawn, not one turn for all
}

TEST_F(ProceduralStockTest, AnItemInFlightCountsForFullnessButCannotBeTakenYet)
{
    stock->rows = 1;
    stock->cols = 2;
    stock->height = 1;
    stock->CacheStashPositions();

    MoneyBill* first = MakeBill();
    stock->AddItem(first);
    // Too short for the bill to land: the stock is no longer empty, yet there is nothing to hand
    // out.
    runner.RunSeconds(0.1);
    EXPECT_FALSE(stock->IsStockEmpty());
    EXPECT_EQ(stock->RemoveItemFromStock(), nullptr);

    stock->AddItem(MakeBill());
    EXPECT_TRUE(stock->IsStockFull());
    stock->AddItem(MakeBill()); // full: ignored
    EXPECT_FALSE(bills[2]->IsMoving());

    Land();
    EXPECT_EQ(first->GetTransform().Parent(), &stock->GetTransform());
    // A landed bill becomes a child of the stock. With two columns the z offsets are -0.5 and 0,
    // so the first slot is at -0.5.
    EXPECT_NEAR(Distance(first->GetTransform().LocalPosition(), {0.0f, 0.0f, -0.5f}), 0.0f, 1e-4f);
    EXPECT_EQ(stock->RemoveItemFromStock(), bills[1]); // the last one to land
    EXPECT_EQ(stock->RemoveItemFromStock(), first);
    EXPECT_TRUE(stock->IsStockEmpty());
    EXPECT_EQ(stock->RemoveItemFromStock(), nullptr);
}

TEST_F(ProceduralStockTest, ASlotFreedWhileALaterItemFliesIsFilledAgainNotShared)
{
    stock->rows = 1;
    stock->cols = 3;
    stock->height = 1;
    stock->CacheStashPositions();

    stock->AddItem(MakeBill()); // slot 0
    Land();
    stock->AddItem(MakeBill()); // slot 1, in flight
    // Bill 0 is removed because it alone has landed; bill 1 keeps slot 1 while it flies. The next
    // bill must therefore look for the free slot and not go by the number of items, which would
    // give it slot 1 as well.
    EXPECT_EQ(stock->RemoveItemFromStock(), bills[0]);
    stock->AddItem(MakeBill()); // takes slot 0 again
    Land();

    // Places are rounded to tenths so that they compare exactly. Two bills in one slot would leave
    // a single entry in the set.
    std::set<std::pair<int, int>> places;
    for (MoneyBill* bill : {bills[1], bills[2]})
    {
        const glm::vec3 p = bill->GetTransform().LocalPosition();
        places.insert({int(std::lround(p.x * 10)), int(std::lround(p.z * 10))});
    }
    EXPECT_EQ(places, (std::set<std::pair<int, int>>{{0, -5}, {0, 0}}));
    EXPECT_EQ(stock->m_CurrentStashIndex, 2);
}

TEST_F(ProceduralStockTest, WithoutBakedSlotsTheStockIsFullFromTheStart)
{
    EXPECT_TRUE(stock->IsStockFull());
    stock->AddItem(MakeBill());
    EXPECT_FALSE(bills[0]->IsMoving());
    // The counter goes up by one for the item, not by its value of 25, and does so even though the
    // stock has no slots.
    stock->AddInvisibleItemOfValue(25);
    EXPECT_EQ(stock->m_InvisibleMoneyStash, 1);
}

TEST_F(ProceduralStockTest, TheAuthoringPreviewPutsOneObjectOnEverySlot)
{
    stock->rows = 2;
    stock->cols = 2;
    stock->height = 2;
    stock->CacheStashPositions();
    stock->TestBuildStash([](engine::World& w) { return w.CreateObject("Preview"); });
    const engine::Transform& t = stock->GetTransform();
    ASSERT_EQ(t.ChildCount(), 8);
    // The stock is off the origin, so each slot is taken to world space before comparing; child i
    // must stand on slot i.
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(Distance(t.GetChild(i)->Position(),
                             t.TransformPoint(stock->m_StockPositions[std::size_t(i)].LocalPos)),
                    0.0f, 1e-4f);
}
