/*
 * A MoneyBill is flown between two parents to check the four moves that Item offers, and the item
 * kinds are checked against their pool names. Each move sets the parent at once, flies for
 * MOVE_DURATION as the runner steps the world, then calls back on landing. World moves detach the
 * bill and local ones put it under the target parent, so the point given is read in different
 * spaces. A new move takes the place of the one under way.
 */
#include "idlearcade/items/GoodsItem.h"
#include "idlearcade/items/ItemTypePoolId.h"
#include "idlearcade/items/MoneyBill.h"

#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Tarvix::Tech::IdleArcade;
using IAItem = Tarvix::Tech::IdleArcade::Item;

namespace
{
class ItemMoveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent = world.CreateObject("Shelf");
        parent->GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
        // Raised and turned so that local and world values differ: local (3, 1, -2) under this
        // shelf is world (-2, 3, -3).
        parent->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        holder = world.CreateObject("Holder");
        holder->GetTransform().SetPosition({1.0f, 0.0f, 1.0f});
        // The bill starts under a parent that no move targets, so staying there would show up as a
        // failure.
        engine::SceneObject* object = world.CreateObject("Bill", holder);
        bill = object->AddComponent<MoneyBill>();
    }

    engine::Transform& T() { return bill->GetTransform(); }

    engine::World world;
    // Steps of 1/600 s make the 0.02 s margins around a landing twelve steps wide.
    engine::HeadlessRunner runner{world, 1.0 / 600.0};
    engine::SceneObject* parent = nullptr;
    engine::SceneObject* holder = nullptr;
    MoneyBill* bill = nullptr;
};

// Returns the distance between the points, so callers compare it with zero.
float Near(const glm::vec3& a, const glm::vec3& b)
{
    return glm::distance(a, b);
}
} // namespace

TEST_F(ItemMoveTest, EachMoveParentsAsItsSpaceSaysAndCallsBackWhenItLands)
{
    using Move = std::function<void(IAItem&, const glm::vec3&, const glm::vec3&, engine::Transform*,
                                    IAItem::MoveCallback)>;
    struct Case
    {
        const char* name;
        Move move;
        bool local;
    };
    // The last flag says in which space the result is read: under the target parent for the local
    // moves, in the world for the others.
    const Case cases[] = {{"MoveTo", [](IAItem& i, auto... a) { i.MoveTo(a...); }, false},
                          {"MoveToWithY", [](IAItem& i, auto... a) { i.MoveToWithY(a...); }, false},
                          {"LocalMoveTo", [](IAItem& i, auto... a) { i.LocalMoveTo(a...); }, true},
                          {"LocalMoveToWithY", [](IAItem& i, auto... a) { i.LocalMoveToWithY(a...); }, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // One bill serves all four cases, so each starts by putting it back on the holder, at
        // world (1, 0, 1).
        T().SetParent(&holder->GetTransform(), false);
        T().SetLocalPosition({0.0f, 0.0f, 0.0f});
        const glm::vec3 startWorld = T().Position();
        int landed = 0;
        const glm::vec3 point(3.0f, 1.0f, -2.0f);
        c.move(*bill, point, {0.0f, 45.0f, 0.0f}, &parent->GetTransform(), [&] { ++landed; });

        EXPECT_EQ(bill->m_DestinationPoint, point);
        EXPECT_EQ(bill->m_MoveTargetParent.Get(), parent);
        // A world move ends up with no parent at all, even though the target parent is still
        // remembered in m_MoveTargetParent.
        EXPECT_EQ(T().Parent(), c.local ? &parent->GetTransform() : nullptr);
        EXPECT_NEAR(Near(T().Position(), startWorld), 0.0f, 1e-4f); // it flies from where it was

        // Stopping 0.02 s short and then running 0.04 s brackets the landing, so a callback that
        // comes early or late is caught.
        runner.RunSeconds(IAItem::MOVE_DURATION - 0.02);
        EXPECT_EQ(landed, 0);
        EXPECT_TRUE(bill->IsMoving());
        runner.RunSeconds(0.04);
        EXPECT_EQ(landed, 1);
        EXPECT_FALSE(bill->IsMoving());
        const glm::vec3 at = c.local ? T().LocalPosition() : T().Position();
        const glm::vec3 turned = c.local ? T().LocalEulerAngles() : T().EulerAngles();
        EXPECT_NEAR(Near(at, point), 0.0f, 1e-4f);
        EXPECT_NEAR(Near(turned, glm::vec3(0.0f, 45.0f, 0.0f)), 0.0f, 0.05f);
    }
}

TEST_F(ItemMoveTest, AnArcRisesOneAndAHalfUnitsOverTheMidpoint)
{
    T().SetParent(nullptr);
    T().SetPosition({0.0f, 0.0f, 0.0f});
    bill->MoveToWithY({4.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, nullptr);
    std::vector<glm::vec3> seen;
    for (int i = 0; i < 200 && bill->IsMoving(); ++i)
    {
        runner.Run(1);
        seen.push_back(T().Position());
    }
    const auto top = std::max_element(seen.begin(), seen.end(),
                                      [](const glm::vec3& a, const glm::vec3& b) { return a.y < b.y; });
    // The tolerance is wider here because the frames may fall on either side of the peak and miss
    // it slightly.
    EXPECT_NEAR(Near(*top, glm::vec3(2.0f, 1.5f, 0.0f)), 0.0f, 0.03f);
    // At x = 1 the formula gives 0.75, half the peak, and at both ends it gives 0.
    for (const glm::vec3& p : seen) // straight segments: the height follows the distance to the midpoint
        EXPECT_NEAR(p.y, 1.5f * (1.0f - std::abs(p.x - 2.0f) / 2.0f), 1e-3f);
}

TEST_F(ItemMoveTest, ANewMoveReplacesOneInFlight)
{
    int first = 0;
    int second = 0;
    bill->MoveTo({10.0f, 0.0f, 0.0f}, {}, nullptr, [&] { ++first; });
    // Interrupts the first move in mid-flight, before its callback is due.
    runner.RunSeconds(0.1);
    bill->LocalMoveTo({0.0f, 1.0f, 0.0f}, {}, &parent->GetTransform(), [&] { ++second; });
    runner.RunSeconds(0.5);

    // The replaced move is dropped, not finished: its callback never runs, so callers can't rely
    // on it for clean-up.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(Near(T().LocalPosition(), glm::vec3(0.0f, 1.0f, 0.0f)), 0.0f, 1e-4f);
}

TEST(ItemTypePoolIdTest, EveryKindIsPooledUnderItsNameAndOnlyThreeCarryAMark)
{
    struct Row
    {
        IAItem::Type type;
        const char* name;
        bool marked;
    };
    const Row rows[] = {
        {IAItem::Type::Derringer, "Derringer", false},  {IAItem::Type::Pistol, "Pistol", true},
        {IAItem::Type::BlackMetal, "BlackMetal", true}, {IAItem::Type::MoneyBill, "MoneyBill", true},
        {IAItem::Type::Dagger, "Dagger", false},        {IAItem::Type::CarryBag, "CarryBag", false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ItemTypeExtentions::PoolId(row.type), row.name);
        EXPECT_EQ(ItemTypeExtentions::PoolIdMark(row.type).has_value(), row.marked);
        // FromName has to undo PoolId for each kind, and below it gives nullopt for a name that no
        // kind has.
        EXPECT_EQ(ItemTypeExtentions::FromName(row.name), row.type);
    }
    EXPECT_EQ(ItemTypeExtentions::FromName("Sword"), std::nullopt);
    // Pins the numeric value of the last kind, so inserting or reordering kinds ahead of it is
    // noticed.
    EXPECT_EQ(static_cast<int>(IAItem::Type::CarryBag), 5);
}
