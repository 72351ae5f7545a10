/*
 * Moves items between the global pools and a scene. Both directions work out the pool's id from
 * the item's type, so the type must not change while the item is out, or it would go back to a
 * different pool.
 */
#include "game/idle/stock/ItemPools.h"

#include "Modules/SDK-Module/Managers/GlobalPoolManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "idlearcade/items/ItemTypePoolId.h"

namespace game
{

Tarvix::Tech::GlobalPoolManager* IdlePools()
{
    Tarvix::Tech::GlobalPoolManager* pools = nullptr;
    if (Tarvix::Tech::TarvixSDK* host = Tarvix::Tech::TarvixSDK::Instance())
        host->TryGetManager(pools);
    // The flag silences repeats for the whole run, but the lookup is made on each call, so a host
    // that appears later is still found.
    static bool reported = false;
    if (!pools && !reported)
    {
        reported = true;
        engine::Log::Error("IdleStock", "no GlobalPoolManager on the host: the shop has no goods or bills");
    }
    return pools;
}

Tarvix::Tech::IdleArcade::Item* TakeItemFromPool(Tarvix::Tech::GlobalPoolManager& pools,
                                                 Tarvix::Tech::IdleArcade::Item::Type type,
                                                 engine::SceneObject& into)
{
    using namespace Tarvix::Tech::IdleArcade;
    engine::SceneObject* object = pools.GetItemFromPool(ItemTypeExtentions::PoolId(type));
    if (!object)
        return nullptr;
    object->SetParent(&into, false);
    // Done after parenting because the position is relative to the parent: the item starts at the
    // origin of `into`, not at an offset left from its last use.
    object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    return object->GetComponent<Item>();
}

bool ReturnItemToPool(Tarvix::Tech::GlobalPoolManager& pools, Tarvix::Tech::IdleArcade::Item& item)
{
    // A move still in flight would go on moving the parked item.
    engine::TweenManager::Of(item.GetWorld()).KillTarget(&item.GetTransform());
    return pools.ReturnItemToPool(Tarvix::Tech::IdleArcade::ItemTypeExtentions::PoolId(item.ItemType()),
                                  &item.GetSceneObject());
}

} // namespace game
