// The idle-arcade goods at scale: 2,000 items in carried stacks, shelves and procedural piles, one
// frame of the world at 60 frames per second. At rest the stacks and stocks cost nothing per frame;
// with transfers every frame the cost is the moves' tweens (each item flies 0.3 s) and the stocks'
// bookkeeping. Figures: ms per frame (one core), items in flight.
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/idle/stock/ItemTemplates.h"
#include "idlearcade/items/StackingSystem.h"
#include "idlearcade/stocking/ProceduralStockSystem.h"
#include "idlearcade/stocking/StockingSystem.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
using namespace Tarvix::Tech::IdleArcade;

constexpr int CARRIERS = 100; // stacks of 5, four items each: 400
constexpr int SHELVES = 50;   // 10 points, nine items each: 450
constexpr int PILES = 25;     // 4 x 4 x 3 slots, 46 items each: 1,150
constexpr double ITEMS_FRAME = 1.0 / 60.0;

struct ItemsFloor
{
    engine::World world;
    std::vector<StackingSystem*> stacks;
    std::vector<StockingSystem*> shelves;
    std::vector<ProceduralStockSystem*> piles;
    int items = 0;
    int stackTurn = 0;
    int shelfTurn = 0;
    int pileTurn = 0;

    ItemsFloor()
    {
        world.GetTime().fixedDeltaTime = 1.0f; // no physics in these frames: the items use none
        for (int i = 0; i < CARRIERS; ++i)
        {
            engine::SceneObject* carrier = world.CreateObject("Carrier");
            carrier->GetTransform().SetPosition({float(i % 10) * 2.0f, 0.0f, float(i / 10) * 2.0f});
            auto* stack = carrier->AddComponent<StackingSystem>();
            stack->m_StackOriginTransform = world.CreateObject("Origin", carrier)->Handle();
            stacks.push_back(stack);
            for (int n = 0; n < 4; ++n)
                stack->AddItem(MakeGoods());
        }
        for (int i = 0; i < SHELVES; ++i)
        {
            engine::SceneObject* shelf = world.CreateObject("Shelf");
            shelf->GetTransform().SetPosition({30.0f + float(i % 5) * 3.0f, 0.0f, float(i / 5) * 3.0f});
            auto* stock = shelf->AddComponent<StockingSystem>();
            stock->m_StockingOriginTransform = shelf->Handle();
            for (int p = 0; p < 10; ++p)
                stock->m_StockingPoints.push_back({float(p % 5) * 0.6f, 1.0f + float(p / 5) * 0.4f, 0.0f});
            shelves.push_back(stock);
            for (int n = 0; n < 9; ++n)
                stock->AddItem(MakeGoods());
        }
        for (int i = 0; i < PILES; ++i)
        {
            engine::SceneObject* object = world.CreateObject("Pile");
            object->GetTransform().SetPosition({-20.0f - float(i % 5) * 3.0f, 0.0f, float(i / 5) * 3.0f});
            auto* pile = object->AddComponent<ProceduralStockSystem>();
            pile->rows = 4;
            pile->cols = 4;
            pile->height = 3;
            pile->CacheStashPositions();
            piles.push_back(pile);
            for (int n = 0; n < 46; ++n)
                pile->AddItem(MakeGoods());
        }
        for (int f = 0; f < 30; ++f) // everything lands
            world.Frame(ITEMS_FRAME);
    }

    Item* MakeGoods()
    {
        ++items;
        return game::BuildGoodsItem(world, Item::Type::Pistol)->GetComponent<Item>();
    }

    // One round of the shop's traffic: a stack stocks a shelf, a shelf feeds a pile, a pile refills a
    // stack. Each container type keeps its total.
    void Transfer()
    {
        StackingSystem* stack = stacks[std::size_t(stackTurn++ % CARRIERS)];
        StockingSystem* shelf = shelves[std::size_t(shelfTurn++ % SHELVES)];
        ProceduralStockSystem* pile = piles[std::size_t(pileTurn++ % PILES)];
        if (!shelf->IsStockFull())
            if (Item* item = stack->RemoveItemOfType(Item::Type::Pistol))
                shelf->AddItem(item);
        if (!pile->IsStockFull())
            if (Item* item = shelf->RemoveItem())
                pile->AddItem(item);
        if (!stack->IsStackFull())
            if (Item* item = pile->RemoveItemFromStock())
                stack->AddItem(item);
    }
};

void BM_IdleItems_Frame(benchmark::State& state)
{
    const int roundsPerFrame = static_cast<int>(state.range(0));
    ItemsFloor floor;
    for (auto _ : state)
    {
        for (int r = 0; r < roundsPerFrame; ++r)
            floor.Transfer();
        floor.world.Frame(ITEMS_FRAME);
    }
    state.counters["items"] = floor.items;
    state.counters["tweens_running"] = engine::Tweens(floor.world).ActiveCount();
    state.counters["moves_per_frame"] = roundsPerFrame * 3;
}
// 0: at rest. 10 and 40 rounds: 30 and 120 moves started per frame, so about 500 and 2,000 tweens
// (every item of the floor) in flight at once.
BENCHMARK(BM_IdleItems_Frame)->Arg(0)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);
} // namespace
