// The shop floor's player as it ships (BuildIdlePlayer): its two gaits driven by the carried
// stack, the smoothed speed the animator sees, a money bill taken in and back in its pool, and the
// zone triggers its volume reports, one call each.
#include "support/TestHost.h"

#include "Modules/SDK-Module/Managers/GlobalPoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/pool/PoolSet.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIRect.h"
#include "game/idle/IdlePlayerTemplate.h"
#include "game/idle/ShopZoneTemplate.h"
#include "game/scenes/ShippedPools.h"
#include "game/templates/Visuals.h"
#include "idlearcade/items/Item.h"
#include "idlearcade/items/MoneyBill.h"
#include "idlearcade/items/StackingSystem.h"
#include "idlearcade/player/IdleArcadePlayer.h"
#include "idlearcade/player/IdleArcadePlayerStates.h"
#include "idlearcade/zones/DefaultZone.h"
#include "idlearcade/zones/ZoneTrigger.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Tarvix::Tech;
using namespace Tarvix::Tech::IdleArcade;
using tarvix_tests::TestHost;

namespace idle_player_test
{

// Counts the trigger calls its zone gets.
class CountingZone : public DefaultZone
{
public:
    // Neither override calls the base class, so entering and leaving do nothing but count.
    void OnInteractionEnter(IZoneVisitor&, const std::string&) override { ++enters; }
    void OnInteractionExit(IZoneVisitor&, const std::string&) override { ++exits; }
    int enters = 0;
    int exits = 0;
};

// A small playable scene: the shipped pools, a joystick, the player and a flat floor to walk on.
// Tests reach into it through its public pointers and step it with the host's runner.
class PlayerFloor
{
public:
    // The setup callback fills in pools, stick and root while the host is being built; the code
    // after it relies on root being set. The default member values are applied before this body,
    // so they do not overwrite those pointers.
    explicit PlayerFloor(const std::filesystem::path& dir)
    {
        game = std::make_unique<TestHost>(
            dir,
            [this](TestHost& host)
            {
                engine::SceneObject* node =
                    host.world.CreateObject("GlobalPoolManager", &host.host->GetSceneObject());
                // The pools are filled before the manager is added to the same object, so they are
                // in place whatever the manager does when it is added.
                game::InstallShippedPools(*node->AddComponent<engine::PoolSet>());
                pools = node->AddComponent<GlobalPoolManager>();
                host.host->m_ManagerTransforms.push_back(node->Handle());
                stick = host.AddWidget<engine::Joystick>("Stick", {0, 120}, {540, 840});
                root = game::BuildIdlePlayer(host.world, {2, 0, 2}, stick);
            });
        engine::NavMeshGeometry floor;
        // The slab reaches from y -0.5 to 0, so its top is level with the player's start at (2, 0,
        // 2).
        floor.AddBoxTop({-10, -0.5f, -10}, {10, 0, 10});
        engine::NavMesh::AddNavMeshData(engine::NavMeshData::BuildOnFirstUse(floor, {}));
        player = root->GetComponent<IdleArcadePlayer>();
        animator = root->GetComponent<engine::Animator>();
        // Lets the start-up work finish before a test begins; the Reset trigger expected by the
        // first test has already fired by then.
        game->runner.Run(2);
    }

    // Takes another Pistol item from its pool with each call.
    Item* Good() { return pools->GetItemFromPool("Pistol")->GetComponent<Item>(); }

    // A zone whose trigger volume sits at `at` on the zone layer (or on `layer`).
    CountingZone* AddZone(const glm::vec3& at, int layer = game::ZONE_TRIGGER_LAYER)
    {
        engine::SceneObject* object = game->world.CreateObject("Zone");
        auto* zone = object->AddComponent<CountingZone>();
        engine::SceneObject* trigger = game::MakeChild(object, "Trigger");
        trigger->SetLayer(layer);
        trigger->GetTransform().SetPosition(at);
        // The box is 2 units wide and raised by 1, so it covers one unit to each side of the given
        // point and y from 0 to 2.
        game::AddBoxCollider(*trigger, {2, 2, 2}, {0, 1, 0}, true);
        // The trigger holds only a weak reference to the zone it reports to.
        trigger->AddComponent<ZoneTrigger>()->m_Zone = engine::WeakOf<IZone>(zone);
        game->runner.Run(1);
        zone->MarkAvailable();
        return zone;
    }

    // Owns the host whose world holds the objects the raw pointers below refer to, so those are
    // valid only while it lives.
    std::unique_ptr<TestHost> game;
    GlobalPoolManager* pools = nullptr;
    engine::Joystick* stick = nullptr;
    engine::SceneObject* root = nullptr;
    IdleArcadePlayer* player = nullptr;
    engine::Animator* animator = nullptr;
};

TEST(IdlePlayerTest, TheGaitsFollowTheStackAndTheAnimatorSeesTheSmoothedSpeed)
{
    tests::TempDir dir;
    PlayerFloor floor(dir.Path());
    EXPECT_TRUE(floor.player->IsInState<IdleArcadePlayerMovingWithoutItems>());
    EXPECT_EQ(floor.animator->TriggerCount("Reset"), 1);

    // Walking at full push: "Forward" climbs toward 1 at 5 a second, a frame behind.
    const int finger = floor.game->fingers.Press(engine::ScriptTime::Next(), {270, 600});
    // Moves 100 pixels to the right two frames from now, after the press has been seen. The finger
    // is not lifted in this test, so the push lasts to the end.
    floor.game->fingers.MoveTo(engine::ScriptTime::Frame(engine::Time::FrameCount() + 2), finger, {370, 600});
    floor.game->runner.Run(8);
    const float forward = floor.animator->GetFloat("Forward");
    // Loose bounds on purpose: the value must have risen clearly but must not have jumped straight
    // to 1.
    EXPECT_GT(forward, 0.2f);
    EXPECT_LT(forward, 1.0f);

    floor.player->AddToStack(floor.Good());
    floor.player->AddToStack(floor.Good());
    EXPECT_TRUE(floor.player->IsInState<IdleArcadePlayerMovingWithItems>());
    EXPECT_EQ(floor.animator->TriggerCount("Carrying"), 1); // the first good only
    floor.game->runner.Run(2);
    EXPECT_GE(floor.animator->GetFloat("Forward"), forward); // carried on, not reset

    StackingSystem* stack = floor.player->StackingSystem();
    stack->RemoveItemOfType(Item::Type::Pistol);
    // One good is still carried, so the count stays at the one Reset from the start.
    EXPECT_EQ(floor.animator->TriggerCount("Reset"), 1);
    stack->RemoveItemOfType(Item::Type::Pistol);
    EXPECT_TRUE(floor.player->IsInState<IdleArcadePlayerMovingWithoutItems>());
    EXPECT_EQ(floor.animator->TriggerCount("Reset"), 2);
    floor.game->runner.Run(1);
    // Losing the last good changes the gait and restarts the smoothing at 0. The stick is still
    // pushed, so the following frame shows a rise.
    EXPECT_EQ(floor.animator->GetFloat("Forward"), 0.0f); // dropped with the last good
    floor.game->runner.Run(1);
    EXPECT_GT(floor.animator->GetFloat("Forward"), 0.0f); // and climbing again
}

TEST(IdlePlayerTest, AFullStackTakesNothingMore)
{
    tests::TempDir dir;
    PlayerFloor floor(dir.Path());
    StackingSystem* stack = floor.player->StackingSystem();
    // Lowered so that a third good is enough to exceed the limit.
    stack->m_MaxAllowedItems = 2;
    floor.player->AddToStack(floor.Good());
    floor.player->AddToStack(floor.Good());
    Item* extra = floor.Good();
    floor.player->AddToStack(extra);
    EXPECT_EQ(stack->Count(), 2);
    // The count alone would not show which good was refused, so the third one is looked up as
    // well.
    EXPECT_FALSE(stack->Contains(extra));
}

TEST(IdlePlayerTest, ABillFliesIntoThePlayerAndIsBackInItsPoolAfterItsMove)
{
    tests::TempDir dir;
    PlayerFloor floor(dir.Path());
    auto* bill = floor.pools->GetItemFromPool(MoneyBill::POOL_ID)->GetComponent<MoneyBill>();
    // Starts well away from the player at (2, 0, 2), so the bill has a distance to cover.
    bill->GetTransform().SetPosition({-3, 0, 5});
    floor.player->ConsumeMoneyBill(bill);
    // At 0.2 seconds the bill is still on its way, active and attached to the player. By 0.35
    // seconds it must be finished, so the two checks bracket the end of the move.
    floor.game->runner.RunSeconds(0.2);
    EXPECT_EQ(bill->GetTransform().Parent(), &floor.root->GetTransform());
    EXPECT_TRUE(bill->GetSceneObject().ActiveInHierarchy());
    floor.game->runner.RunSeconds(0.15);
    EXPECT_FALSE(bill->GetSceneObject().ActiveInHierarchy()); // parked in the pool
    // Left attached, a pooled bill would go on following the player.
    EXPECT_NE(bill->GetTransform().Parent(), &floor.root->GetTransform());
}

TEST(IdlePlayerTest, EachZoneTriggerTouchedGetsItsOwnStartAndEnd)
{
    tests::TempDir dir;
    PlayerFloor floor(dir.Path());
    // The player starts where the zones are about to be placed. Moving away first keeps the frames
    // run by AddZone from counting an early enter.
    floor.root->GetTransform().SetPosition({-6, 0, -6});
    CountingZone* first = floor.AddZone({2, 0, 2});
    // Covers x 1.5 to 3.5 and overlaps the first zone's 1 to 3, so a player at x = 2 stands in
    // both.
    CountingZone* second = floor.AddZone({2.5f, 0, 2});
    // Its box also holds the player's target point, which leaves the layer as the reason it is not
    // counted.
    CountingZone* otherLayer = floor.AddZone({2, 0, 2.5f}, 0);
    floor.root->GetTransform().SetPosition({2, 0, 2}); // into all three at once
    // More than one frame, so a trigger that fired again while the player stood still would push
    // the count above 1.
    floor.game->runner.Run(3);
    EXPECT_EQ(first->enters, 1);
    EXPECT_EQ(second->enters, 1);
    EXPECT_EQ(otherLayer->enters, 0); // not on the zone layer: ignored
    // Leaves all the boxes in a single move, so each zone on the layer is due exactly one exit.
    floor.root->GetTransform().SetPosition({-6, 0, -6});
    floor.game->runner.Run(3);
    EXPECT_EQ(first->exits, 1);
    EXPECT_EQ(second->exits, 1);
    EXPECT_EQ(otherLayer->exits, 0);
}

} // namespace idle_player_test
