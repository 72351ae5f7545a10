/*
 * Runs a pallet that restocks itself and gives its goods to the player on its pad. Each Update
 * first refills the stock from the item pool at a fixed interval, then moves one item to the
 * player's stack when the pacer allows it. Both steps use the same stock but keep separate clocks,
 * so refilling goes on with nobody on the pad.
 */
#include "game/idle/stock/SupplyPoint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/idle/stock/ItemPools.h"
#include "game/idle/stock/ItemTemplates.h"
#include "game/idle/stock/PlayerPad.h"
#include "idlearcade/items/StackingSystem.h"
#include "idlearcade/player/IdleArcadePlayer.h"
#include "idlearcade/stocking/StockingSystem.h"

namespace game
{
namespace
{
using namespace Tarvix::Tech::IdleArcade;
} // namespace

void SupplyPoint::Start()
{
    // Pools set beforehand are kept; the host's are only the fallback.
    if (!m_Pools)
        m_Pools = IdlePools();
}

void SupplyPoint::Update()
{
    const float dt = GetWorld().GetTime().deltaTime;
    Refill(dt);
    Serve(dt);
}

void SupplyPoint::Refill(float deltaTime)
{
    StockingSystem* stock = m_Stock.Get();
    if (!stock || !m_Pools || stock->IsStockFull())
    {
        // A full pallet saves up no time: once an item is taken, a whole m_RefillInterval passes
        // before the next one appears.
        m_SinceRefill = 0.0f;
        return;
    }
    m_SinceRefill += deltaTime;
    if (m_SinceRefill < m_RefillInterval)
        return;
    // The remainder is dropped, so a long frame brings one item at most. A pool that gives nothing
    // is asked again after another interval.
    m_SinceRefill = 0.0f;
    // New goods rise from the pallet's middle into their place.
    if (Item* item = TakeItemFromPool(*m_Pools, m_ItemType, GetSceneObject()))
        stock->AddItem(item);
}

void SupplyPoint::Serve(float deltaTime)
{
    StockingSystem* stock = m_Stock.Get();
    PlayerPad* pad = m_Pad.Get();
    IdleArcadePlayer* player = pad ? pad->Player() : nullptr;
    StackingSystem* stack = player ? player->StackingSystem() : nullptr;
    // Guards both ends: room on the stack and something in the stock for RemoveItem to give.
    if (!stock || !stack || stack->IsStackFull() || stock->IsStockEmpty())
    {
        m_Pacer.Stop();
        return;
    }
    if (!m_Pacer.Tick(deltaTime, player->StackingTimeDelta))
        return;
    player->AddToStack(stock->RemoveItem());
    ++m_ItemsHandedOut;
}

SupplyPoint* AddSupplyPoint(engine::SceneObject& fitting, Item::Type type)
{
    auto* stock = fitting.AddComponent<StockingSystem>();
    stock->m_StockingOriginTransform = fitting.Handle();
    stock->m_ItemLocalRotation = glm::vec3(0.0f);
    // Lists the places layer by layer from the bottom. i % 2 picks the x side and i / 2 the z
    // side, so i = 2 is at x -0.35, z 0.3.
    for (int layer = 0; layer < 3; ++layer)
        for (int i = 0; i < 4; ++i)
            stock->m_StockingPoints.push_back(
                {(i % 2 ? 0.35f : -0.35f), 0.3f + float(layer) * GOODS_HEIGHT, (i / 2 ? 0.3f : -0.3f)});
    auto* supply = fitting.AddComponent<SupplyPoint>();
    supply->m_ItemType = type;
    supply->m_Stock = engine::MakeWeak(stock);
    // The pad covers the pallet and a step around it, so standing beside it from any side counts.
    supply->m_Pad = engine::MakeWeak(AddPlayerPad(fitting, {3.8f, 3.8f}, glm::vec3(0.0f)));
    return supply;
}

} // namespace game
