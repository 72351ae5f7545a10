/*
 * A StackingSystem on a carrier takes items in and gives them back by kind, while the tests watch
 * heights, parents and the two events. AddItem counts an item and parents it to the stack origin
 * straight away, but the item then flies to its slot, so heights are read only after Settle. A
 * removal re-arranges what is left by instance id, which follows the order in which MakeItem
 * created the items. Events are logged as words in one list, so their order is checked too.
 */
#include "idlearcade/items/StackingSystem.h"
#include "idlearcade/items/GoodsItem.h"

#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Tarvix::Tech::IdleArcade;
using IAItem = Tarvix::Tech::IdleArcade::Item;

namespace
{
class StackingSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::SceneObject* carrier = world.CreateObject("Carrier");
        carrier->GetTransform().SetPosition({10.0f, 0.0f, -3.0f});
        origin = world.CreateObject("StackOrigin", carrier);
        // Carrier and origin are both offset, so a slot computed in world space would not match
        // the local heights expected.
        origin->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.5f});
        stack = carrier->AddComponent<StackingSystem>();
        stack->m_StackOriginTransform = origin->Handle();
        stack->OnFirstItemAddedToStack.Add([this] { events.push_back("first"); });
        stack->OnStackEmpty.Add([this] { events.push_back("empty"); });
    }

    IAItem* MakeItem(IAItem::Type type = IAItem::Type::Pistol, const glm::vec3& at = glm::vec3(0.0f))
    {
        // The running number keeps object names distinct, since several items are made per test.
        engine::SceneObject* object = world.CreateObject("Goods" + std::to_string(made++));
        object->GetTransform().SetPosition(at);
        auto* item = object->AddComponent<GoodsItem>();
        item->m_Type = type;
        return item;
    }

    // Runs a little past one full move, so that items set off just before have landed.
    void Settle() { runner.RunSeconds(IAItem::MOVE_DURATION + 0.05); }

    // Measured from the item's parent, which is the stack origin once it has been added.
    static float Height(const IAItem* item) { return item->GetTransform().LocalPosition().y; }

    engine::World world;
    engine::HeadlessRunner runner{world};
    engine::SceneObject* origin = nullptr;
    StackingSystem* stack = nullptr;
    std::vector<std::string> events;
    int made = 0;
};
} // namespace

TEST_F(StackingSystemTest, FiveItemsStackOneSpacingApartAndASixthIsRefused)
{
    std::vector<IAItem*> items;
    std::vector<std::size_t> eventsAfterAdd;
    for (int i = 0; i < 5; ++i)
    {
        items.push_back(MakeItem(IAItem::Type::Pistol, {float(i), 0.0f, 5.0f}));
        stack->AddItem(items.back());
        // Noted before any frame has run, which shows the event comes from the add itself and not
        // from the landing.
        eventsAfterAdd.push_back(events.size());
    }
    EXPECT_EQ(eventsAfterAdd, (std::vector<std::size_t>{1, 1, 1, 1, 1})); // once, right after the first
    EXPECT_TRUE(stack->IsStackFull());

    IAItem* sixth = MakeItem(IAItem::Type::Pistol, {7.0f, 0.0f, 7.0f});
    stack->AddItem(sixth);
    Settle();

    engine::Transform& probe = world.CreateObject("Probe")->GetTransform();
    probe.SetLocalEulerAngles({0.0f, 90.0f, 90.0f}); // (0, 90, 90) reads back as other angles
    const glm::quat expectedTurn = probe.LocalRotation();

    EXPECT_EQ(stack->Count(), 5);
    // A refused item is left exactly as it was: no parent, no move and no place in the count.
    EXPECT_EQ(sixth->GetTransform().Parent(), nullptr);
    EXPECT_EQ(sixth->GetTransform().Position(), glm::vec3(7.0f, 0.0f, 7.0f));
    for (int i = 0; i < 5; ++i)
    {
        const engine::Transform& t = items[i]->GetTransform();
        EXPECT_EQ(t.Parent(), &origin->GetTransform());
        EXPECT_NEAR(glm::distance(t.LocalPosition(), glm::vec3(0.0f, float(i), 0.0f)), 0.0f, 1e-4f) << i;
        // A quaternion and its negative are the same turn, so the absolute dot product is compared
        // with 1.
        EXPECT_NEAR(std::abs(glm::dot(t.LocalRotation(), expectedTurn)), 1.0f, 1e-5f) << i;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
}

TEST_F(StackingSystemTest, ARemovalCloseTheGapInInstanceIdOrderEvenForItemsStillFlyingIn)
{
    // The second pass removes while all three are still moving, so their unfinished flights must
    // be redirected to the new slots.
    for (bool settleFirst : {true, false})
    {
        SCOPED_TRACE(settleFirst ? "settled" : "in flight");
        // Each pass gets its own stack, so nothing is left over from the previous one; they share
        // only the origin.
        StackingSystem* own = world.CreateObject("Other")->AddComponent<StackingSystem>();
        own->m_StackOriginTransform = origin->Handle();
        // Creation order a, b, c gives ascending ids, which the reversed adds below then
        // contradict.
        IAItem* a = MakeItem(IAItem::Type::Pistol, {-4.0f, 0.0f, 0.0f});
        IAItem* b = MakeItem(IAItem::Type::BlackMetal, {4.0f, 0.0f, 0.0f});
        IAItem* c = MakeItem(IAItem::Type::Pistol, {0.0f, 0.0f, 4.0f});
        // Added out of id order: c lands at height 0 and a at height 2 until the stack re-arranges.
        own->AddItem(c);
        own->AddItem(b);
        own->AddItem(a);
        if (settleFirst)
        {
            Settle();
            EXPECT_NEAR(Height(c), 0.0f, 1e-4f);
            EXPECT_NEAR(Height(a), 2.0f, 1e-4f);
        }

        // Taking b out of height 1 sends a from 2 down to 0 and c from 0 up to 1, as a has the
        // lower id.
        EXPECT_EQ(own->RemoveItemOfType(IAItem::Type::BlackMetal), b);
        Settle();
        EXPECT_EQ(own->ItemsInStack(), (std::vector<IAItem*>{a, c}));
        EXPECT_NEAR(Height(a), 0.0f, 1e-4f);
        EXPECT_NEAR(Height(c), 1.0f, 1e-4f);
        EXPECT_EQ(b->GetTransform().Parent(), &origin->GetTransform()); // left where it is for the caller
    }
}

TEST_F(StackingSystemTest, TheTwoEventsMarkEmptyToCarryingAndBack)
{
    IAItem* only = MakeItem();
    stack->AddItem(only);
    Settle();
    const glm::vec3 before = only->GetTransform().LocalPosition();

    EXPECT_EQ(stack->RemoveItemOfType(IAItem::Type::Pistol), only);
    // Emptiness is announced by the removal itself, with no frame run in between.
    EXPECT_EQ(events, (std::vector<std::string>{"first", "empty"}));
    EXPECT_TRUE(stack->IsStackEmpty());
    // Removal does not move the item, so the caller decides where it goes next.
    EXPECT_EQ(only->GetTransform().LocalPosition(), before);

    stack->AddItem(MakeItem());
    stack->AddItem(MakeItem());
    EXPECT_NE(stack->RemoveItemOfType(IAItem::Type::Pistol), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "empty", "first"})); // one left: no event
}

TEST_F(StackingSystemTest, RemovingAKindThatIsNotCarriedChangesNothing)
{
    IAItem* pistols[] = {MakeItem(), MakeItem()};
    stack->AddItem(pistols[0]);
    stack->AddItem(pistols[1]);
    Settle();
    // Drops the "first" from filling the stack, so that any event caused by the failed removal
    // would stand out.
    events.clear();

    // An absent kind gives null, which callers have to check for before using the result.
    EXPECT_EQ(stack->RemoveItemOfType(IAItem::Type::MoneyBill), nullptr);
    EXPECT_EQ(stack->ItemsInStack(), (std::vector<IAItem*>{pistols[0], pistols[1]}));
    EXPECT_NEAR(Height(pistols[1]), 1.0f, 1e-4f);
    EXPECT_TRUE(events.empty());
}

TEST_F(StackingSystemTest, ADestroyedItemNoLongerTakesARoom)
{
    stack->m_MaxAllowedItems = 2;
    IAItem* doomed = MakeItem();
    stack->AddItem(doomed);
    stack->AddItem(MakeItem());
    stack->AddItem(doomed); // already stacked: not twice
    // Two items fill the two places. Had the repeated add counted, the stack would still look full
    // after one is destroyed.
    EXPECT_TRUE(stack->IsStackFull());

    world.Destroy(&doomed->GetSceneObject());
    // Destroy is given a frame to take effect; the stack then drops the item without anyone having
    // removed it.
    runner.Run(1);
    EXPECT_EQ(stack->Count(), 1);
    EXPECT_FALSE(stack->IsStackFull());
}
