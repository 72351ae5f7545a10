/*
 * An InteractionArea is driven by hand here: items are registered, report ready or clear, and the
 * tests count the two events the area raises in return. Calls from the area to its items land in
 * one shared list, so their order across items can be compared. A second fixture adds cameras, a
 * switcher and a player, and checks what Activate does to the camera named by the area. Items must
 * be registered before the area is activated or moves are forwarded, since the area tells only the
 * items it holds.
 */
#include "idlearcade/InteractionArea.h"
#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/SDK-Module/Managers/CameraSwitcher.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "idlearcade/IInteractionItem.h"
#include "slash/Player.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Tarvix::Tech;
using Cam = Bindings::Cameras;

namespace
{
// Records what the area tells it; `onActivated` lets an item report back at once.
struct Item : engine::Component, IInteractionItem
{
    void OnPlayerMoveStarted() override { calls->push_back(name + " started"); }
    void OnAreaActivated(InteractionArea& area) override
    {
        calls->push_back(name + " activated");
        // Left empty, the item only records the call, and the test reports for it later.
        if (onActivated)
            onActivated(area, *this);
    }
    void OnPlayerMoveComplete() override { calls->push_back(name + " complete"); }

    std::string name;
    // Borrowed from the fixture and dereferenced unchecked in each callback, so it has to be set
    // before the area can call the item.
    std::vector<std::string>* calls = nullptr;
    std::function<void(InteractionArea&, Item&)> onActivated;
};

// Not an engine component, so the area is handed an item with no scene object behind it.
struct PlainItem : IInteractionItem
{
    void OnPlayerMoveStarted() override {}
    void OnAreaActivated(InteractionArea&) override {}
    void OnPlayerMoveComplete() override {}
};

class InteractionAreaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        area = world.CreateObject("Area")->AddComponent<InteractionArea>();
        area->OnInteractionAreaReady.Add([this] { ++ready; });
        area->OnInteractionAreaClear.Add([this] { ++clear; });
    }

    Item* AddItem(const std::string& name)
    {
        Item* item = world.CreateObject(name)->AddComponent<Item>();
        item->name = name;
        // Name and list are filled in before registration, so that the item can record from the
        // first call on.
        item->calls = &calls;
        area->AddInteractionItem(item);
        return item;
    }

    engine::World world;
    InteractionArea* area = nullptr;
    std::vector<std::string> calls;
    int ready = 0;
    int clear = 0;
};
} // namespace

TEST_F(InteractionAreaTest, ReadyIsRaisedOnceAfterTheLastItemReports)
{
    Item* items[] = {AddItem("A"), AddItem("B"), AddItem("C")};
    area->OnInteractionItemReady(items[0]);
    area->OnInteractionItemReady(items[0]); // twice from one item counts once
    area->OnInteractionItemReady(items[1]);
    // Three reports have come in for three items, but from only two of them, so a plain counter
    // would raise the event too early here.
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(area->IsInteractionAreaReady());
    area->OnInteractionItemReady(items[2]);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(area->IsInteractionAreaReady());
    // A late repeat must not raise the event a second time.
    area->OnInteractionItemReady(items[2]);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(area->ReadyInteractionItems().size(), 3u);
}

TEST_F(InteractionAreaTest, ClearIsRaisedOnEveryReportThatLeavesNoActiveItem)
{
    Item* a = AddItem("A");
    Item* b = AddItem("B");
    area->OnInteractionItemClear(a);
    EXPECT_EQ(clear, 0);
    area->OnInteractionItemClear(b);
    EXPECT_EQ(clear, 1);
    EXPECT_TRUE(area->IsInteractionAreaClear());
    // Unlike ready, clear has no once-only guard: with nothing active left, a repeated report
    // raises it again.
    area->OnInteractionItemClear(b);
    EXPECT_EQ(clear, 2);
    EXPECT_TRUE(area->ActiveInteractionItems().empty());
    // Clearing takes an item off the active list only; both stay registered.
    EXPECT_EQ(area->InteractionItemsReadOnly().size(), 2u);
}

TEST_F(InteractionAreaTest, AnAreaWithoutItemsIsNeverReadyNorClear)
{
    PlainItem stranger; // never registered
    // With no items, "all have reported" would hold trivially, so the empty area must be ruled out
    // explicitly, both on activation and when an outsider reports.
    area->Activate();
    area->OnInteractionItemReady(&stranger);
    area->OnInteractionItemClear(&stranger);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(clear, 0);
    EXPECT_FALSE(area->IsInteractionAreaReady());
    EXPECT_FALSE(area->IsInteractionAreaClear());
}

TEST_F(InteractionAreaTest, AnItemReportingReadyAndClearOnActivationMakesTheAreaBothDuringActivate)
{
    Item* hint = AddItem("Hint");
    // Both reports arrive while Activate is still running, so the area has to cope with its state
    // changing in the middle of its own call.
    hint->onActivated = [](InteractionArea& a, Item& self)
    {
        a.OnInteractionItemReady(&self);
        a.OnInteractionItemClear(&self);
    };
    area->Activate();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(clear, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Hint activated"}));
}

TEST_F(InteractionAreaTest, MovesAreForwardedToEveryItemAndDestroyedItemsDropOut)
{
    Item* a = AddItem("A");
    Item* b = AddItem("B");
    area->AddInteractionItem(a); // registering again changes nothing
    area->OnPlayerMoveStarted();
    // Destroyed at once and without being unregistered, so the next forwarded call has to skip it.
    world.DestroyImmediate(&a->GetSceneObject());
    area->PlayerMoveComplete();
    // "A started" appears once despite the double registration, and "A complete" is absent because
    // A was gone by then.
    EXPECT_EQ(calls, (std::vector<std::string>{"A started", "B started", "B complete"}));

    area->OnInteractionItemReady(b); // the destroyed item no longer holds readiness back
    EXPECT_EQ(ready, 1);
    area->OnInteractionItemClear(b);
    EXPECT_EQ(clear, 1);
}

namespace
{
// Adds a default and a top camera, a switcher that knows both, and a player under a GameManager,
// then points the area at the top camera and a target. Areas in these tests therefore need only
// Activate to change the camera.
class InteractionAreaCameraTest : public InteractionAreaTest
{
protected:
    void SetUp() override
    {
        InteractionAreaTest::SetUp();
        // The batch stays open until SetUp returns, so the switcher's configs and the host's
        // manager list are filled in within its scope.
        engine::World::SpawnBatch batch(world);
        for (Cam kind : {Cam::Default, Cam::TopCamera})
        {
            engine::SceneObject* object = world.CreateObject(kind == Cam::Default ? "Default" : "Top");
            vcams.push_back(object->AddComponent<engine::VirtualCamera>());
            // Only the default camera starts active, so ending on TopCamera shows that a switch
            // took place.
            object->SetActive(kind == Cam::Default);
        }
        confiner = vcams[1]->GetSceneObject().AddComponent<engine::CameraConfiner>();
        switcher = world.CreateObject("CameraSwitcher")->AddComponent<CameraSwitcher>();
        switcher->m_Configs = {{engine::WeakOf(vcams[0]), Cam::Default},
                               {engine::WeakOf(vcams[1]), Cam::TopCamera}};

        auto* host = world.CreateObject("GameManager")->AddComponent<GameManager>();
        engine::SceneObject* playerObject = world.CreateObject("Player", &host->GetSceneObject());
        player = playerObject->AddComponent<Player>();
        host->m_ManagerTransforms = {playerObject->Handle()};

        target = world.CreateObject("Target");
        area->CameraTarget = target->Handle();
        area->Camera = Cam::TopCamera;
    }

    std::vector<engine::VirtualCamera*> vcams;
    engine::CameraConfiner* confiner = nullptr;
    CameraSwitcher* switcher = nullptr;
    Player* player = nullptr;
    engine::SceneObject* target = nullptr;
};
} // namespace

TEST_F(InteractionAreaCameraTest, ATargetGroupEndsUpHoldingExactlyThePlayerAndTheTarget)
{
    auto* group = world.CreateObject("Group")->AddComponent<engine::CameraTargetGroup>();
    // Three members are put in beforehand, one more than the result may hold, so the area has to
    // clear the group and not just append or overwrite.
    for (const char* name : {"M1", "M2", "M3"})
        group->AddMember(world.CreateObject(name), 1.0f, 3.0f);
    vcams[1]->targetGroup = engine::WeakOf(group);
    AddItem("Enemy");
    area->Activate();

    const std::vector<engine::CameraGroupMember>& members = group->Members();
    ASSERT_EQ(members.size(), 2u);
    // The player comes first with the larger weight and small radius, the target second with the
    // smaller weight and large radius; the order is part of what is checked.
    EXPECT_EQ(members[0].target.Get(), &player->GetSceneObject());
    EXPECT_FLOAT_EQ(members[0].weight, 2.0f);
    EXPECT_FLOAT_EQ(members[0].radius, 1.0f);
    EXPECT_EQ(members[1].target.Get(), target);
    EXPECT_FLOAT_EQ(members[1].weight, 1.0f);
    EXPECT_FLOAT_EQ(members[1].radius, 10.0f);
    EXPECT_FALSE(vcams[1]->follow); // a group camera keeps following its group
    EXPECT_EQ(switcher->CurrentCamera(), Cam::TopCamera);
    EXPECT_EQ(calls, (std::vector<std::string>{"Enemy activated"}));
}

TEST_F(InteractionAreaCameraTest, WithoutAGroupTheCameraFollowsAndLooksAtTheTargetInsideTheConfiner)
{
    engine::SceneObject* bounds = world.CreateObject("Bounds");
    bounds->GetTransform().SetPosition({10, 0, 0});
    auto* box = bounds->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {4, 2, 6};
    // The size was changed after the component was added, so the shape is refreshed before the
    // area reads its bounds.
    box->RefreshShape();
    area->CameraConfiner = engine::WeakOf<engine::Collider>(box);
    area->Activate();

    EXPECT_EQ(vcams[1]->follow.Get(), target);
    EXPECT_EQ(vcams[1]->lookAt.Get(), target);
    ASSERT_TRUE(confiner->HasBounds());
    // The box is centred on (10, 0, 0) with size (4, 2, 6), so half sizes of 2, 1 and 3 give x
    // from 8 to 12, y from -1 to 1 and z from -3 to 3.
    EXPECT_NEAR(confiner->Min().x, 8.0f, 1e-3f);
    EXPECT_NEAR(confiner->Min().z, -3.0f, 1e-3f);
    EXPECT_NEAR(confiner->Max().y, 1.0f, 1e-3f);
    EXPECT_NEAR(confiner->Max().z, 3.0f, 1e-3f);
    EXPECT_EQ(switcher->CurrentCamera(), Cam::TopCamera);
}
