// The customer frame: the spawn checks' timing, spawning and recycling pooled customers, the walking
// animation and its stop callback, the bill a customer pays with, and the ground marker's turn.
#include "support/TestHost.h"

#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/SDK-Module/Managers/GlobalPoolManager.h"
#include "idlearcade/customers/CrowdMovementHandler.h"
#include "idlearcade/customers/CustomerBlob.h"
#include "idlearcade/customers/CustomerManager.h"
#include "idlearcade/customers/IACustomer.h"
#include "idlearcade/items/MoneyBill.h"
#include "support/TempDir.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/nav/CrowdAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "engine/pool/PoolSet.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tarvix::Tech;
using namespace Tarvix::Tech::IdleArcade;
using tarvix_tests::TestHost;

namespace customer_manager_test
{

// Counts its spawn checks.
class CountingCustomerManager : public CustomerManager
{
public:
    // Replaces the base check, so the manager's timer runs but spawns nobody through it. The time
    // is stored rather than a count, which lets the test measure the gaps.
    void CheckAndSpawnCustomer() override { checks.push_back(GetWorld().GetTime().time); }
    std::vector<double> checks;
};

// Pool factory that wires a customer by hand. The agent is made first because both the movement
// handler and the customer keep a weak reference to it. The root is returned, as that is the
// object the pool hands out.
engine::SceneObject* MakeCustomer(engine::World& world)
{
    engine::SceneObject* root = world.CreateObject("IACustomer");
    auto* agent = root->AddComponent<engine::CrowdAgent>();
    auto* movement = root->AddComponent<CrowdMovementHandler>();
    movement->m_Agent = engine::WeakOf(agent);
    auto* customer = root->AddComponent<IACustomer>();
    customer->m_Agent = engine::WeakOf(agent);
    // The interface type is spelled out because the customer refers to its movement handler
    // through IMovementHandler, not through the concrete class.
    customer->m_MovementHandler = engine::WeakOf<IMovementHandler>(movement);
    customer->m_Animator = engine::WeakOf(root->AddComponent<engine::Animator>());
    // The blob is a child of the customer and so inherits its turn, which is what the level marker
    // test needs it to cancel.
    engine::SceneObject* blob = world.CreateObject("Blob", root);
    customer->m_CustomerBlob = engine::WeakOf(blob->AddComponent<CustomerBlob>());
    return root;
}

engine::SceneObject* MakeBill(engine::World& world)
{
    engine::SceneObject* bill = world.CreateObject("MoneyBill");
    bill->AddComponent<MoneyBill>();
    return bill;
}

class CustomerManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The game pointer is assigned only after make_unique returns, so the set-up callback
        // works through its host parameter instead.
        game = std::make_unique<TestHost>(
            dir.Path(),
            [this](TestHost& host)
            {
                engine::SceneObject* node =
                    host.world.CreateObject("GlobalPoolManager", &host.host->GetSceneObject());
                auto* pools = node->AddComponent<engine::PoolSet>();
                pools->Register("IACustomer", MakeCustomer, 2);
                pools->Register("MoneyBill", MakeBill, 2);
                // Added after both pools are registered, so they already exist on the node when
                // the manager arrives.
                node->AddComponent<GlobalPoolManager>();
                host.host->m_ManagerTransforms.push_back(node->Handle());

                // The customer manager sits under a second GameManager in the scene, while the
                // pools hang under the host's own one.
                engine::SceneObject* sceneHost = host.world.CreateObject("GameManager");
                auto* gameManager = sceneHost->AddComponent<GameManager>();
                engine::SceneObject* managerObject = host.world.CreateObject("CustomerManager", sceneHost);
                manager = managerObject->AddComponent<CountingCustomerManager>();
                gameManager->m_ManagerTransforms.push_back(managerObject->Handle());
                spawn = host.world.CreateObject("Spawn");
                spawn->GetTransform().SetPosition({3, 0, 3});
                // The only spawn point, and therefore the index 0 that the tests pass to
                // SpawnCustomer.
                manager->m_SpawnPoints.push_back(spawn->Handle());
            });
        engine::NavMeshGeometry floor;
        // Customers walk from (3, 0, 3) to (8, 0, 8) and warp to (6, 0, 3), so the floor has to
        // reach all of these points.
        floor.AddBoxTop({0, -0.5f, 0}, {10, 0, 10});
        engine::NavMesh::AddNavMeshData(engine::NavMeshData::BuildOnFirstUse(floor, {}));
    }

    // Declared before the game, which is given its path, so the directory is destroyed last.
    tests::TempDir dir;
    std::unique_ptr<TestHost> game;
    CountingCustomerManager* manager = nullptr;
    engine::SceneObject* spawn = nullptr;
};

} // namespace customer_manager_test

using namespace customer_manager_test;

TEST_F(CustomerManagerTest, SpawnChecksStartTwoSecondsAfterTheZonesAreReadyAndRepeatEveryFour)
{
    // Five seconds is longer than the two second delay, so a timer started too early would already
    // have left a check.
    game->runner.RunSeconds(5.0);
    EXPECT_TRUE(manager->checks.empty()); // nothing before the zones are ready
    const double ready = game->world.GetTime().time;
    game->events->TriggerEvent(Bindings::Events::OnZoneManagerInitialized);
    // Checks fall 2, 6 and 10 seconds after the event; the next would come at 14, so 10.5 seconds
    // catches exactly three.
    game->runner.RunSeconds(10.5);
    ASSERT_EQ(manager->checks.size(), 3u);
    // The tolerance allows for a check running on the first frame after its due time.
    EXPECT_NEAR(manager->checks[0] - ready, 2.0, 0.02);
    EXPECT_NEAR(manager->checks[1] - manager->checks[0], 4.0, 0.02);
    EXPECT_NEAR(manager->checks[2] - manager->checks[1], 4.0, 0.02);
    EXPECT_EQ(manager->ActiveCustomerCount(), 0); // the frame's own check spawns nobody
}

TEST_F(CustomerManagerTest, SpawnedCustomersAreDistinctAtTheSpawnPointAndRecycledOneByOne)
{
    IACustomer* first = manager->SpawnCustomer(0);
    // Same spawn point and no frame in between, so the pool has to hand out a second object and
    // not the active one.
    IACustomer* second = manager->SpawnCustomer(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetTransform().Position(), spawn->GetTransform().Position());
    EXPECT_EQ(manager->ActiveCustomerCount(), 2);

    manager->RecycleCustomer(first);
    // Only the given customer leaves the list, although both came from the same pool and point.
    EXPECT_EQ(manager->ActiveCustomers(), std::vector<IACustomer*>{second});
    EXPECT_FALSE(first->GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(second->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(manager->SpawnCustomer(0), first); // back from the pool
}

TEST_F(CustomerManagerTest, TheWalkAnimatesAndAStandingCustomerRunsItsCallbackEveryFrame)
{
    IACustomer* customer = manager->SpawnCustomer(0);
    customer->MovementHandler()->MoveToDestination({8, 0, 8});
    int stops = 0;
    // A few frames let the agent pick up speed before the animator value is derived from it.
    game->runner.Run(10);
    customer->HandleAnimatorSpeed([&] { ++stops; });
    EXPECT_FLOAT_EQ(customer->Animator()->GetFloat("Forward"), IACustomer::WALKING_FORWARD);
    EXPECT_EQ(stops, 0);
    // As a state does: turned toward the way it walks, every frame.
    for (int frame = 0; frame < 600 && !customer->Agent()->HasReachedDestination(); ++frame)
    {
        customer->MovementHandler()->Rotate();
        game->runner.Run(1);
    }
    // The loop above also ends after 600 frames, so an agent that gets stuck fails here instead of
    // hanging the test.
    ASSERT_TRUE(customer->Agent()->HasReachedDestination());
    for (int frame = 0; frame < 3; ++frame)
    {
        game->runner.Run(1);
        customer->HandleAnimatorSpeed([&] { ++stops; });
    }
    // One callback per call while standing: three frames give three, so a caller's stop action
    // must tolerate being repeated.
    EXPECT_EQ(stops, 3);
    EXPECT_FLOAT_EQ(customer->Animator()->GetFloat("Forward"), 0.0f);
    // It faces the way it walked (toward +x +z).
    const glm::vec3 facing = customer->GetTransform().Rotation() * glm::vec3(0, 0, 1);
    // From (3, 3) to (8, 8) the direction is about (0.71, 0.71), so 0.5 on both axes accepts a
    // facing within 15 degrees of it.
    EXPECT_GT(facing.x, 0.5f);
    EXPECT_GT(facing.z, 0.5f);
}

TEST_F(CustomerManagerTest, ABillFloatsAboveItsCustomerAndMovesWithIt)
{
    IACustomer* customer = manager->SpawnCustomer(0);
    MoneyBill* bill = customer->CreateMoneyBillForPayment();
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->GetTransform().Position(), customer->GetTransform().Position() + glm::vec3(0, 2, 0));
    // A warp moves the customer in one jump, so a single frame is enough to show that the bill
    // follows. The expected place is taken from the customer's transform, as the mesh may settle
    // its height.
    customer->Agent()->Warp({6, 0, 3});
    game->runner.Run(1);
    EXPECT_NEAR(glm::distance(bill->GetTransform().Position(),
                              customer->GetTransform().Position() + glm::vec3(0, 2, 0)),
                0.0f, 1e-4f);
}

TEST_F(CustomerManagerTest, TheGroundMarkerStaysLevelWhateverWayTheCustomerTurns)
{
    IACustomer* customer = manager->SpawnCustomer(0);
    game->runner.Run(1);
    // Two plain turns and one that also tilts the customer, so cancelling the yaw alone would not
    // pass.
    for (const glm::vec3& euler : {glm::vec3(0, 90, 0), glm::vec3(0, 200, 0), glm::vec3(10, 45, -8)})
    {
        customer->GetTransform().SetRotation(glm::quat(glm::radians(euler)));
        game->runner.Run(1);
        const glm::vec3 up = customer->CustomerBlob()->GetTransform().Rotation() * glm::vec3(0, 1, 0);
        const glm::vec3 forward = customer->CustomerBlob()->GetTransform().Rotation() * glm::vec3(0, 0, 1);
        EXPECT_GT(up.y, std::cos(glm::radians(1.0f))) << euler.x << " " << euler.y << " " << euler.z;
        // The up vector alone would miss a marker that spins with its customer; this also holds
        // its forward within one degree of the world's +z.
        EXPECT_GT(forward.z, std::cos(glm::radians(1.0f)));
    }
}
