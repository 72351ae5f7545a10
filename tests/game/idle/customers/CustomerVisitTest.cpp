// Customers of the shop floor, from the spawn check to the exit: shopping at a shelf, queuing at the
// till, paying with a bill once the till is served, leaving, and back in the pool with their goods.
#include "support/TestHost.h"

#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/SDK-Module/Managers/GlobalPoolManager.h"
#include "game/idle/customers/CustomerFloor.h"
#include "game/idle/customers/CustomerLeaving.h"
#include "game/idle/customers/CustomerPaying.h"
#include "game/idle/customers/CustomerQueuing.h"
#include "game/idle/customers/CustomerShopping.h"
#include "game/idle/customers/ShopCustomerManager.h"
#include "game/idle/stock/MoneyPile.h"
#include "game/idle/stock/Shelf.h"
#include "game/idle/stock/Till.h"
#include "game/idle/stock/TillCounter.h"
#include "game/scenes/ShippedPools.h"
#include "idlearcade/customers/IACustomer.h"
#include "idlearcade/items/MoneyBill.h"
#include "idlearcade/stocking/ProceduralStockSystem.h"
#include "idlearcade/stocking/StockingSystem.h"
#include "support/TempDir.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/nav/CrowdAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "engine/pool/PoolSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Tarvix::Tech;
using namespace Tarvix::Tech::IdleArcade;
using tarvix_tests::TestHost;

namespace customer_visit_test
{

const glm::vec3 SPAWN(2, 0, 2);
const glm::vec3 EXIT(18, 0, 2);
// The shelf stands at z 16, so its customer spot lies 1.3 from it towards smaller z. Moving the
// shelf in AuthorScene means moving this point too.
const glm::vec3 SHELF_STAND(10, 0, 14.7f); // the shelf's customer spot
// The till stands at z 8, which puts the head of the queue 1.5 from it on the larger z side; it
// has to follow the till's position in AuthorScene.
const glm::vec3 TILL_FRONT(5, 0, 9.5f);    // the till's first place in the queue

// Distance over the floor with the height left out, so that a customer standing a little above or
// below y 0 still counts as being at a point of the floor.
float Flat(const glm::vec3& a, const glm::vec3& b)
{
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// A 20 x 20 floor with one spawn point, one exit, a shelf of pistols and the till's queue, the
// pools of the shipped game and the customer manager under a scene host.
class Shop
{
public:
    // The order matters: the callback authors pools and scene while the TestHost is being built,
    // then the floor becomes walkable, then the goods are put on the shelf, and last the customers
    // are let in. Shelf and pools are null until the callback has run.
    explicit Shop(const std::filesystem::path& dir, int shelfGoods)
    {
        // The session member is still empty while the callback runs, which is why the authoring
        // methods are handed the host instead of reading it from the member.
        session = std::make_unique<TestHost>(dir,
                                             [this](TestHost& host)
                                             {
                                                 AuthorPools(host);
                                                 AuthorScene(host);
                                             });
        std::string error;
        engine::NavMeshGeometry geometry;
        // The walkable face is the top of the box at y 0, from 0 to 20 in x and z, so the spawn,
        // the exit, the shelf spot and the queue all lie on it.
        geometry.AddBoxTop({0, -0.5f, 0}, {20, 0, 20});
        engine::NavMesh::AddNavMeshData(engine::NavMeshData::BuildOnFirstUse(geometry, {}));
        for (int i = 0; i < shelfGoods; ++i)
            shelf->m_Stock->AddItem(pools->GetItemFromPool("Pistol")->GetComponent<Item>());
        session->runner.Run(30); // the goods land on the shelf
        // This event starts the clock of the spawn checks. It is raised last, so a test's running
        // time counts from the end of the constructor: nobody is in after 1.9 s, one customer
        // after 2.1 s.
        session->events->TriggerEvent(Bindings::Events::OnZoneManagerInitialized);
    }

    // Returns a list of its own, so one that a test has kept does not change as customers come and
    // go. The customers are pooled, so the pointers can still be read after a customer has left.
    std::vector<IACustomer*> Customers() const { return manager->ActiveCustomers(); }
    void Run(double seconds) { session->runner.RunSeconds(seconds); }
    // Turns the time limit into frames at 60 a second, so 20 s allow 1200 frames. The result tells
    // whether the condition came true in time, and a test has to check it before relying on the
    // state it waited for.
    bool RunUntil(const std::function<bool()>& done, double seconds)
    {
        return session->runner.RunUntil(done, static_cast<int>(seconds * 60.0));
    }

    std::unique_ptr<TestHost> session;
    GlobalPoolManager* pools = nullptr;
    game::ShopCustomerManager* manager = nullptr;
    game::CustomerFloor* floor = nullptr;
    game::Shelf* shelf = nullptr;
    game::Till* till = nullptr;
    // Enters the counter's zone directly, as no player exists here. Nothing in these tests leaves
    // the zone again, so the till stays served for the rest of the test.
    void ManTheTill() { till->m_Counter->HostEnterZone(); }
    int Served() const { return till->CustomersServed(); }

private:
    // Fills the PoolSet before the GlobalPoolManager is added beside it, and enters the node in
    // the host's list of managers. The goods in the constructor and the customers come from these
    // pools.
    void AuthorPools(TestHost& host)
    {
        engine::SceneObject* node =
            host.world.CreateObject("GlobalPoolManager", &host.host->GetSceneObject());
        const std::vector<std::string> problems =
            game::InstallShippedPools(*node->AddComponent<engine::PoolSet>());
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        pools = node->AddComponent<GlobalPoolManager>();
        host.host->m_ManagerTransforms.push_back(node->Handle());
    }

    // Builds the customer manager under a scene host of its own, then the fittings, and the
    // CustomerFloor last, because it holds weak references to a shelf and a till that must exist
    // by then.
    void AuthorScene(TestHost& host)
    {
        engine::SceneObject* hostObject = host.world.CreateObject("GameManager");
        auto* sceneHost = hostObject->AddComponent<GameManager>();
        engine::SceneObject* managerObject = host.world.CreateObject("CustomerManager", hostObject);
        manager = managerObject->AddComponent<game::ShopCustomerManager>();
        sceneHost->m_ManagerTransforms.push_back(managerObject->Handle());
        manager->m_SpawnPoints.push_back(Point(host, "Spawn", SPAWN));
        manager->m_ExitPoints.push_back(Point(host, "Exit", EXIT));

        engine::SceneObject* shelfObject = host.world.CreateObject("Shelf");
        shelfObject->GetTransform().SetPosition({10, 0, 16});
        shelf = game::AddShelf(*shelfObject, Item::Type::Pistol);
        engine::SceneObject* tillObject = host.world.CreateObject("Till");
        tillObject->GetTransform().SetPosition({5, 0, 8});
        // The till gets no player object, so in these tests it is served through ManTheTill alone.
        till = game::AddTill(*tillObject, nullptr, 5);

        floor = host.world.CreateObject("CustomerFloor")->AddComponent<game::CustomerFloor>();
        floor->m_Shelves.push_back(engine::WeakOf(shelf));
        floor->m_Till = engine::WeakOf(till);
        manager->m_Floor = engine::WeakOf(floor);
    }

    static engine::Weak<engine::SceneObject> Point(TestHost& host, const std::string& name,
                                                   const glm::vec3& at)
    {
        engine::SceneObject* point = host.world.CreateObject(name);
        point->GetTransform().SetPosition(at);
        return point->Handle();
    }
};

// Looks at the direct children of the pile's transform and passes over those without a MoneyBill,
// so a bill counts once it has been parented to the pile.
std::vector<MoneyBill*> BillsOn(const ProceduralStockSystem& pile)
{
    std::vector<MoneyBill*> bills;
    for (const engine::Transform* child : pile.GetTransform().Children())
        if (MoneyBill* bill = child->Owner().GetComponent<MoneyBill>())
            bills.push_back(bill);
    return bills;
}

// Each test gets a fresh fixture and with it a scratch folder of its own, so nothing saved by one
// test reaches the next. The folder also outlives the Shop, which is a local of the test body.
class CustomerVisitTest : public ::testing::Test
{
protected:
    tests::TempDir dir;
};

} // namespace customer_visit_test

using namespace customer_visit_test;

TEST_F(CustomerVisitTest, ACustomerIsServedFromSpawnToExit)
{
    Shop shop(dir.Path(), 3);
    // Set before the first spawn check is due. With a single customer, the counts below can come
    // from nobody else: two goods left of three, one customer served, one bill on the pile.
    shop.manager->m_CustomerCap = 1;
    shop.ManTheTill();
    shop.Run(1.9);
    EXPECT_TRUE(shop.Customers().empty()); // the first check is 2 s after the zones are ready
    shop.Run(0.2);
    ASSERT_EQ(shop.Customers().size(), 1u);
    IACustomer* customer = shop.Customers()[0];
    EXPECT_TRUE(customer->IsInState<game::CustomerShopping>());
    // The customer is at most about 0.1 s old here, so it has hardly left its spawn point.
    EXPECT_LT(Flat(customer->GetTransform().Position(), SPAWN), 0.3f);

    shop.Run(0.5);
    EXPECT_FLOAT_EQ(customer->Animator()->GetFloat("Forward"), IACustomer::WALKING_FORWARD);

    // At the shelf it takes one good into its bag.
    ASSERT_TRUE(shop.RunUntil([&] { return customer->IsInState<game::CustomerQueuing>(); }, 20));
    EXPECT_LT(Flat(customer->GetTransform().Position(), SHELF_STAND), 0.3f);
    EXPECT_EQ(shop.shelf->m_Stock->ItemsInStock(), 2);
    ASSERT_EQ(customer->ItemsOnCart().size(), 1u);
    // Kept now because the bag is emptied on the way back to the pool, and the good is checked
    // once more after that.
    Item* good = customer->ItemsOnCart()[0].Get();
    ASSERT_NE(good, nullptr);

    // At the front of the queue, with the till served, it pays and leaves.
    ASSERT_TRUE(shop.RunUntil([&] { return customer->IsInState<game::CustomerLeaving>(); }, 20));
    // The wait ends as the state changes, so the customer is still where it paid. It has given up
    // its place in the queue by then, as the length of 0 shows.
    EXPECT_LT(Flat(customer->GetTransform().Position(), TILL_FRONT), 0.3f);
    EXPECT_EQ(shop.Served(), 1);
    EXPECT_EQ(shop.floor->QueueLength(), 0);
    // Its bill is on the till's pile.
    const std::vector<MoneyBill*> bills = BillsOn(*shop.till->m_Pile->m_Stock);
    ASSERT_EQ(bills.size(), 1u);
    MoneyBill* bill = bills[0];
    EXPECT_EQ(good->GetTransform().Parent(), customer->CarryBagOrigin()); // it carries its goods out

    // Through the exit it goes back to the pool, and so do its goods; the paid bill stays on the floor.
    ASSERT_TRUE(shop.RunUntil([&] { return shop.Customers().empty(); }, 20));
    // Leaving ends within EXIT_REACH of the exit, not on the point itself; the extra 0.1 is slack.
    // The customer keeps its last position when it is switched off, so it can still be measured.
    EXPECT_LT(Flat(customer->GetTransform().Position(), EXIT), game::CustomerLeaving::EXIT_REACH + 0.1f);
    EXPECT_FALSE(customer->GetSceneObject().ActiveInHierarchy());
    EXPECT_FALSE(good->GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(customer->ItemsOnCart().empty());
    EXPECT_TRUE(bill->GetSceneObject().ActiveInHierarchy());
}

TEST_F(CustomerVisitTest, CustomersWaitForGoodsAndForTheTillToBeServed)
{
    Shop shop(dir.Path(), 0);
    shop.Run(2.1);
    ASSERT_EQ(shop.Customers().size(), 1u);
    IACustomer* customer = shop.Customers()[0];
    // From the spawn point to the shelf spot it is the root of 8 x 8 + 12.7 x 12.7, about 15
    // units, so this must be long enough for the whole walk. What follows then shows a customer
    // standing and waiting, not one still on its way.
    shop.Run(8.0);
    EXPECT_TRUE(customer->IsInState<game::CustomerShopping>());
    EXPECT_LT(Flat(customer->GetTransform().Position(), SHELF_STAND), 0.3f);
    EXPECT_FLOAT_EQ(customer->Animator()->GetFloat("Forward"), 0.0f);

    // A single good is enough to release the waiting customer, which is already at the shelf and
    // needs no further walk.
    shop.shelf->m_Stock->AddItem(shop.pools->GetItemFromPool("Pistol")->GetComponent<Item>());
    ASSERT_TRUE(shop.RunUntil([&] { return customer->IsInState<game::CustomerQueuing>(); }, 5));
    shop.Run(15.0);
    // Nobody at the till: it waits at the front without paying.
    EXPECT_TRUE(customer->IsInState<game::CustomerQueuing>());
    EXPECT_LT(Flat(customer->GetTransform().Position(), TILL_FRONT), 0.3f);
    EXPECT_EQ(shop.Served(), 0);

    shop.ManTheTill();
    // Two seconds are enough because the customer already stands at the front; serving the till is
    // all it was waiting for.
    ASSERT_TRUE(shop.RunUntil([&] { return customer->IsInState<game::CustomerLeaving>(); }, 2));
    EXPECT_EQ(shop.Served(), 1);
}

TEST_F(CustomerVisitTest, SpawnChecksLetCustomersInUpToTheCapAndTheyQueueInTurn)
{
    Shop shop(dir.Path(), 6);
    shop.manager->m_CustomerCap = 2;
    // The checks come at 2, 6, 10 and 14 s, so 14.1 s is just past the fourth.
    shop.Run(2.1 + 4.0 * 3);
    ASSERT_EQ(shop.Customers().size(), 2u); // three checks after the first, still two
    const std::vector<IACustomer*> customers = shop.Customers();
    // Queuing begins while a customer is still walking to its place, so the second one's agent
    // must also have arrived before its position is compared with the queue point.
    ASSERT_TRUE(shop.RunUntil(
        [&]
        {
            return customers[0]->IsInState<game::CustomerQueuing>() &&
                   customers[1]->IsInState<game::CustomerQueuing>() &&
                   customers[1]->Agent()->HasReachedDestination();
        },
        30));
    EXPECT_EQ(shop.floor->QueueIndex(*customers[0]), 0);
    EXPECT_EQ(shop.floor->QueueIndex(*customers[1]), 1);
    EXPECT_LT(Flat(customers[1]->GetTransform().Position(), shop.floor->QueuePoint(1)), 0.3f);

    // The first pays; the second moves up to the front and pays in turn.
    shop.ManTheTill();
    // The wait ends as the second payment is counted, so the position below shows that the second
    // customer paid from the front and not from its old place.
    ASSERT_TRUE(shop.RunUntil([&] { return shop.Served() == 2; }, 10));
    EXPECT_LT(Flat(customers[1]->GetTransform().Position(), TILL_FRONT), 0.3f);
}

TEST_F(CustomerVisitTest, CustomersCrowdingOneShelfAllGetTheirGoods)
{
    Shop shop(dir.Path(), 6);
    shop.manager->m_CustomerCap = 3;
    // Calls the check directly instead of waiting for the timer, and runs no frame in between, so
    // all three set out together.
    for (int i = 0; i < 3; ++i)
        shop.manager->CheckAndSpawnCustomer(); // three at once, all for the one shelf
    const std::vector<IACustomer*> customers = shop.Customers();
    ASSERT_EQ(customers.size(), 3u);
    // The three make for the same customer spot and get in each other's way. One that never got
    // its good would stay in CustomerShopping and let the time run out.
    EXPECT_TRUE(shop.RunUntil(
        [&]
        {
            return std::all_of(customers.begin(), customers.end(),
                               [](IACustomer* c) { return !c->IsInState<game::CustomerShopping>(); });
        },
        30));
    // Six goods less one for each of the three customers: nobody took two and nobody went without.
    EXPECT_EQ(shop.shelf->m_Stock->ItemsInStock(), 3);
}
