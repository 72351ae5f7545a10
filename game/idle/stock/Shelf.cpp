/*
 * Carries goods of one kind from the player's stack to the shelf's stock, and from there to
 * customers. Update does the player's side: the pad tells who is standing there, the pacer tells
 * when, and one item crosses at a time. Customers draw from the same stock through TakeItemFor, so
 * each sale makes room that a later Update can fill. AddShelf puts stock, pad and component on one
 * object and links them by weak handles.
 */
#include "game/idle/stock/Shelf.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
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
// Local height of the goods' places, slightly above the board's own 0.6.
constexpr float BOARD_TOP = 0.66f;
} // namespace

bool Shelf::HasGoods() const
{
    const StockingSystem* stock = m_Stock.Get();
    return stock && !stock->IsStockEmpty();
}

glm::vec3 Shelf::CustomerSpot() const
{
    return GetTransform().TransformPoint(m_CustomerSpot);
}

Item* Shelf::TakeItemFor(engine::Transform& carrier, const glm::vec3& localPoint)
{
    StockingSystem* stock = m_Stock.Get();
    Item* item = stock ? stock->RemoveItem() : nullptr;
    if (!item)
        return nullptr;
    item->LocalMoveToWithY(localPoint, glm::vec3(0.0f), &carrier);
    // Reached only when an item really left the stock, so empty-handed calls don't count.
    ++m_ItemsTaken;
    return item;
}

void Shelf::Update()
{
    StockingSystem* stock = m_Stock.Get();
    PlayerPad* pad = m_Pad.Get();
    IdleArcadePlayer* player = pad ? pad->Player() : nullptr;
    StackingSystem* stack = player ? player->StackingSystem() : nullptr;
    // Once past this test, player is set too, because stack was reached through it.
    if (!stock || !stack || stock->IsStockFull() || stack->CountOfType(m_ItemType) == 0)
    {
        // Makes the pacer idle again, so the next possible transfer goes at once instead of after
        // a wait.
        m_Pacer.Stop();
        return;
    }
    if (!m_Pacer.Tick(GetWorld().GetTime().deltaTime, player->StockingTimeDelta))
        return;
    stock->AddItem(stack->RemoveItemOfType(m_ItemType));
    ++m_ItemsStocked;
}

Shelf* AddShelf(engine::SceneObject& fitting, Item::Type type)
{
    auto* stock = fitting.AddComponent<StockingSystem>();
    // The places below are relative to the fitting: x runs over -1.05, -0.35, 0.35 and 1.05,
    // centred on the board.
    stock->m_StockingOriginTransform = fitting.Handle();
    stock->m_ItemLocalRotation = glm::vec3(0.0f);
    // Filled front row first, left to right, so the first goods are the ones in view.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i)
            stock->m_StockingPoints.push_back(
                {-1.05f + float(i) * 0.7f, BOARD_TOP, row == 0 ? -0.22f : 0.22f});
    auto* shelf = fitting.AddComponent<Shelf>();
    shelf->m_ItemType = type;
    shelf->m_Stock = engine::MakeWeak(stock);
    shelf->m_Pad = engine::MakeWeak(AddPlayerPad(fitting, {4.0f, 2.8f}, glm::vec3(0.0f)));
    return shelf;
}

} // namespace game
