/*
 * Moves goods and money through the shop's fittings: from a supply point to the player's stack,
 * from the stack to a shelf, from the shelf to a customer, and as paid bills from the till to its
 * pile and on to the player. The fixture builds the world, the pools and the player, and a test
 * adds its fittings. StandAt then puts the player on or off a fitting and Seconds lets time pass,
 * since standing there is what starts and stops a transfer. The counts depend on these times.
 */
#include "Modules/SDK-Module/Managers/GlobalPoolManager.h"
#include "game/idle/stock/ItemTemplates.h"
#include "game/idle/stock/MoneyPile.h"
#include "game/idle/stock/Shelf.h"
#include "game/idle/stock/StockLayers.h"
#include "game/idle/stock/StockLooks.h"
#include "game/idle/stock/SupplyPoint.h"
#include "game/idle/stock/Till.h"
#include "idlearcade/items/GoodsItem.h"
#include "idlearcade/items/MoneyBill.h"
#include "idlearcade/items/StackingSystem.h"
#include "idlearcade/player/IdleArcadePlayer.h"
#include "idlearcade/stocking/ProceduralStockSystem.h"
#include "idlearcade/stocking/StockingSystem.h"

#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/PoolSet.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using namespace Tarvix::Tech::IdleArcade;
using GoodsKind = Tarvix::Tech::IdleArcade::Item::Type;

// Far from the fittings, which stand at z 0 with x between -10 and 10, so going here ends contact
// with them.
const glm::vec3 AWAY(0.0f, 0.0f, -30.0f);

// A shop floor without the scene: the item pools, a player with a trigger volume and a stack of
// four, and whichever fittings a test adds. One physics step per frame.
class StockTransfersTest : public ::testing::Test
{
protected:
    StockTransfersTest()
    {
        world.GetTime().fixedDeltaTime = 1.0f / 60.0f;
        engine::SceneObject* poolObject = world.CreateObject("Pools");
        auto* set = poolObject->AddComponent<engine::PoolSet>();
        // The templates are registered before the GlobalPoolManager is added and initialised, so
        // it finds a filled set.
        for (const char* key : {"Pistol", "BlackMetal", "MoneyBill"})
            set->Register(key, game::ItemPoolTemplate(key), 0);
        pools = poolObject->AddComponent<Tarvix::Tech::GlobalPoolManager>();
        pools->Init();

        playerObject = world.CreateObject("Player");
        playerObject->GetTransform().SetPosition(AWAY);
        auto* body = playerObject->AddComponent<engine::Rigidbody>();
        // The tests move the player by setting its transform, so physics must neither push it nor
        // let it fall; the body is there for the trigger volume.
        body->SetKinematic(true);
        body->useGravity = false;
        auto* volume = playerObject->AddComponent<engine::CapsuleCollider>();
        volume->isTrigger = true;
        volume->radius = 0.45f;
        volume->height = 1.8f;
        // Half the height of 1.8, so the capsule reaches from the player's feet at y 0 up to 1.8.
        volume->center = {0.0f, 0.9f, 0.0f};
        stack = playerObject->AddComponent<StackingSystem>();
        stack->m_StackOriginTransform = world.CreateObject("StackOrigin", playerObject)->Handle();
        // Fewer than the 12 goods of a full pallet, so the stack fills up first and the limit can
        // be seen.
        stack->m_MaxAllowedItems = 4;
        player = playerObject->AddComponent<IdleArcadePlayer>();
        player->m_StackingSystem = engine::MakeWeak(stack);
    }

    void StandAt(const glm::vec3& at) { playerObject->GetTransform().SetPosition(at); }
    void Seconds(double s) { runner.RunSeconds(s); }

    Item* Goods(GoodsKind kind) { return game::BuildGoodsItem(world, kind)->GetComponent<Item>(); }

    engine::World world;
    engine::HeadlessRunner runner{world};
    Tarvix::Tech::GlobalPoolManager* pools = nullptr;
    engine::SceneObject* playerObject = nullptr;
    StackingSystem* stack = nullptr;
    IdleArcadePlayer* player = nullptr;
};
} // namespace

TEST_F(StockTransfersTest, ASupplyPointFillsItselfAndStacksThePlayerOneGoodEveryStackingDelta)
{
    engine::SceneObject* fitting = world.CreateObject("Supply");
    game::SupplyPoint* supply = game::AddSupplyPoint(*fitting, GoodsKind::Pistol);
    // Set by hand, as no scene host is here to provide the pools.
    supply->m_Pools = pools;
    StockingSystem* pallet = supply->m_Stock.Get();
    // One good arrives per refill interval and the pallet holds 12; the half second on top is
    // slack for the last one.
    Seconds(12 * supply->m_RefillInterval + 0.5);
    EXPECT_TRUE(pallet->IsStockFull());
    EXPECT_EQ(pallet->ItemsInStock(), 12);

    StandAt({1.5f, 0.0f, 0.0f}); // beside the pallet
    Seconds(0.05);
    EXPECT_EQ(stack->Count(), 1); // the first good comes at once
    // At 0.25 s in all, goods have come at about 0, 0.1 and 0.2 s, and the fourth is not due
    // before 0.3 s.
    Seconds(0.2);
    EXPECT_EQ(stack->Count(), 3); // then one every 0.1 s
    Seconds(1.0);
    EXPECT_EQ(stack->Count(), 4); // full: the rest stay on the pallet
    EXPECT_EQ(supply->ItemsHandedOut(), 4);
    for (Item* item : stack->ItemsInStack())
        EXPECT_EQ(item->ItemType(), GoodsKind::Pistol);

    StandAt(AWAY);
    // Makes room for one more good. Without it a full stack would stay at its count even if the
    // supply point were still handing out.
    stack->RemoveItemOfType(GoodsKind::Pistol);
    Seconds(0.5);
    EXPECT_EQ(stack->Count(), 3);       // off the pad: nothing more
    EXPECT_TRUE(pallet->IsStockFull()); // refilled meanwhile
}

TEST_F(StockTransfersTest, AShelfTakesOnlyItsKindFromTheStackOneEveryStockingDelta)
{
    engine::SceneObject* fitting = world.CreateObject("Shelf");
    fitting->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    game::Shelf* shelf = game::AddShelf(*fitting, GoodsKind::Pistol);
    // The metal lies between pistols, so the shelf has to reach past it to get all three of its
    // own kind.
    for (GoodsKind kind : {GoodsKind::Pistol, GoodsKind::BlackMetal, GoodsKind::Pistol, GoodsKind::Pistol})
        player->AddToStack(Goods(kind));

    StandAt({10.0f, 0.0f, -1.2f});
    Seconds(0.05);
    EXPECT_EQ(shelf->ItemsStocked(), 1);
    Seconds(0.3);
    EXPECT_EQ(shelf->ItemsStocked(), 3);
    EXPECT_EQ(stack->Count(), 1);
    EXPECT_EQ(stack->CountOfType(GoodsKind::BlackMetal), 1); // not this shelf's kind: kept
    EXPECT_TRUE(shelf->HasGoods());

    // A customer takes the last one put on.
    engine::SceneObject* customer = world.CreateObject("Customer");
    // Read before the call, because taking the good removes it from the shelf's stock.
    Item* last = shelf->m_Stock->Items().back();
    EXPECT_EQ(shelf->TakeItemFor(customer->GetTransform(), {0.0f, 1.0f, 0.4f}), last);
    // Gives the good time to finish its flight; its local position then equals the offset passed
    // to TakeItemFor.
    Seconds(0.4);
    EXPECT_EQ(last->GetTransform().Parent(), &customer->GetTransform());
    EXPECT_NEAR(glm::distance(last->GetTransform().LocalPosition(), glm::vec3(0.0f, 1.0f, 0.4f)), 0.0f,
                1e-4f);
    EXPECT_EQ(shelf->m_Stock->ItemsInStock(), 2);
    EXPECT_EQ(shelf->ItemsTaken(), 1);
}

TEST_F(StockTransfersTest, AFullShelfTakesNothingMore)
{
    engine::SceneObject* fitting = world.CreateObject("Shelf");
    game::Shelf* shelf = game::AddShelf(*fitting, GoodsKind::Pistol);
    // Eight goods fill the shelf. They are added straight to the stock, past the player, so
    // ItemsStocked stays at 0 and would rise only if the shelf took the player's good.
    for (int i = 0; i < 8; ++i)
        shelf->m_Stock->AddItem(Goods(GoodsKind::Pistol));
    player->AddToStack(Goods(GoodsKind::Pistol));
    StandAt({0.0f, 0.0f, -1.2f});
    Seconds(0.5);
    EXPECT_EQ(stack->Count(), 1);
    EXPECT_EQ(shelf->ItemsStocked(), 0);
}

TEST_F(StockTransfersTest, TheTillIsMannedWhileThePlayerStandsAtItsCashierPlaceVisitAfterVisit)
{
    engine::SceneObject* fitting = world.CreateObject("Till");
    fitting->GetTransform().SetPosition({-10.0f, 0.0f, 0.0f});
    game::Till* till = game::AddTill(*fitting, playerObject, 5);
    EXPECT_EQ(playerObject->Layer(), game::IDLE_PLAYER_LAYER);
    Seconds(0.2);
    EXPECT_FALSE(till->IsManned());

    // The second visit shows that leaving resets the till, so it can be manned again.
    for (int visit = 0; visit < 2; ++visit)
    {
        SCOPED_TRACE(visit);
        StandAt({-10.0f, 0.0f, -1.3f});
        Seconds(0.1);
        EXPECT_TRUE(till->IsManned());
        EXPECT_TRUE(till->ReadyToServe());
        EXPECT_EQ(till->m_CashierMat->sharedMaterial, game::StockLook().cashierOpen); // seen to be open
        // A longer stay must not lapse: the till remains manned without the player entering anew.
        Seconds(1.0);
        EXPECT_TRUE(till->IsManned());
        StandAt(AWAY);
        Seconds(0.1);
        EXPECT_FALSE(till->IsManned());
    }
}

TEST_F(StockTransfersTest, PaidBillsPileUpAndArePickedUpOneByOneForTheirCoins)
{
    engine::SceneObject* fitting = world.CreateObject("Till");
    game::Till* till = game::AddTill(*fitting, playerObject, 5);
    game::MoneyPile* pile = till->m_Pile.Get();
    pile->m_Pools = pools;
    ProceduralStockSystem* stash = pile->m_Stock.Get();
    // Read from the pile itself, so the test holds for any number of places.
    const int room = static_cast<int>(stash->m_StockPositions.size());
    std::vector<MoneyBill*> bills;
    for (int i = 0; i < room + 2; ++i) // two more than the pile holds
    {
        auto* bill = game::BuildMoneyBillItem(world)->GetComponent<MoneyBill>();
        bills.push_back(bill);
        till->AcceptPayment(*bill);
    }
    // Bills without a place are still served customers; the pile keeps them as a number in
    // m_InvisibleMoneyStash.
    EXPECT_EQ(till->CustomersServed(), room + 2);
    EXPECT_EQ(stash->m_InvisibleMoneyStash, 2);
    Seconds(0.4);
    EXPECT_EQ(stash->LandedCount(), room);

    StandAt(pile->GetTransform().Position());
    Seconds(0.05);
    EXPECT_EQ(pile->BillsCollected(), 3); // the two without room, and the first bill picked up
    // Three bills at the 5 coins given to AddTill.
    EXPECT_EQ(pile->CoinsCredited(), 15);
    // The last bill that found a place is the first to be picked up. The two after it in the list,
    // at room and room + 1, went to the invisible stash.
    MoneyBill* top = bills[std::size_t(room - 1)];
    EXPECT_EQ(top->GetTransform().Parent(), &playerObject->GetTransform()); // flying into the player
    Seconds(0.3);
    // After 0.35 s on the pile, the two without a place and four picked up one by one make six.
    EXPECT_EQ(pile->BillsCollected(), 6);
    StandAt(AWAY);
    Seconds(0.5);
    EXPECT_EQ(pile->BillsCollected(), 6);
    // Four and not six have left the visible places, because two of the collected bills never had
    // one.
    EXPECT_EQ(stash->LandedCount(), room - 4);
}
