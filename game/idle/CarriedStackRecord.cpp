/*
 * Mirrors the player's stack into the payload store as a list of item kinds. Restore reads the
 * list once and refills the stack from the pools. From then on LateUpdate compares the stack with
 * the last known list each frame and writes only when they differ. m_Stored is that last known
 * list and links the two.
 */
#include "game/idle/CarriedStackRecord.h"

#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/idle/stock/ItemPools.h"
#include "idlearcade/items/StackingSystem.h"
#include "idlearcade/player/IdleArcadePlayer.h"

namespace game
{
namespace
{
Tarvix::Tech::DBManager* Store()
{
    Tarvix::Tech::TarvixSDK* host = Tarvix::Tech::TarvixSDK::Instance();
    Tarvix::Tech::DBManager* db = nullptr;
    return host && host->TryGetManager(db) ? db : nullptr;
}

// Stored numbers come from outside the running game, so they are checked before being cast to an
// item type. Money lies within the range but is not counted as goods.
bool IsGoodsKind(int value)
{
    using Type = Tarvix::Tech::IdleArcade::Item::Type;
    return value >= static_cast<int>(Type::Derringer) && value <= static_cast<int>(Type::CarryBag) &&
           value != static_cast<int>(Type::MoneyBill);
}
} // namespace

std::vector<int> CarriedStackRecord::Carried() const
{
    // Kinds are listed in stack order, and the list is empty when there is no player or no stack.
    std::vector<int> kinds;
    auto* player = m_Player.Get();
    auto* stack = player ? player->StackingSystem() : nullptr;
    if (stack)
        for (Tarvix::Tech::IdleArcade::Item* item : stack->ItemsInStack())
            kinds.push_back(static_cast<int>(item->ItemType()));
    return kinds;
}

void CarriedStackRecord::Restore()
{
    if (m_Restored)
        return;
    // Set before the checks below, so a call that finds no store, player or pools is not tried
    // again, and recording starts all the same.
    m_Restored = true;
    Tarvix::Tech::DBManager* db = Store();
    auto* player = m_Player.Get();
    Tarvix::Tech::GlobalPoolManager* pools = IdlePools();
    if (!db || !player || !pools)
        return;
    m_Stored = Tarvix::Tech::GetPayload(*db, KEY_CARRIED_STACK, std::vector<int>{});
    for (int kind : m_Stored)
    {
        if (!IsGoodsKind(kind))
        {
            engine::Log::Warning("CarriedStackRecord", "a stored carried good of kind " +
                                                           std::to_string(kind) +
                                                           " is not a good; it is left out");
            continue;
        }
        auto* item = TakeItemFromPool(*pools, static_cast<Tarvix::Tech::IdleArcade::Item::Type>(kind),
                                      player->GetSceneObject());
        if (item)
            player->AddToStack(item);
    }
    // Takes what the stack really holds, since some goods may have been left out. LateUpdate then
    // sees no difference, and the saved list stays as it was until the stack next changes.
    m_Stored = Carried();
}

void CarriedStackRecord::LateUpdate()
{
    // Before Restore has run, an early change to the stack would overwrite the goods still waiting
    // to be put back.
    if (!m_Restored)
        return;
    std::vector<int> now = Carried();
    // Order counts as well as content: [3, 5] becoming [5, 3] is written, while swapping two items
    // of the same kind is not.
    if (now == m_Stored)
        return;
    m_Stored = std::move(now);
    if (Tarvix::Tech::DBManager* db = Store())
        Tarvix::Tech::SetPayload(*db, KEY_CARRIED_STACK, m_Stored);
}

} // namespace game
