/*
 * Places the player, sets up the camera, applies the shop's stack limit and gives back the carried
 * goods, then renews the limit on each shop change until it is destroyed. The shop and the player
 * must both exist when Start runs; otherwise none of this is set up.
 */
#include "game/idle/IdleSceneStart.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "game/idle/CarriedStackRecord.h"
#include "game/idle/IdleCameraFollow.h"
#include "game/idle/IdleShop.h"
#include "idlearcade/items/StackingSystem.h"

namespace game
{

void IdleSceneStart::Start()
{
    IdleShop* shop = FindIdleShop(GetWorld());
    engine::SceneObject* player = m_Player.Get();
    if (!shop || !player)
        return; // no world was built (a refused asset): the start screen stays as it is
    m_Shop = engine::WeakOf(shop);
    engine::NavMeshHit hit;
    const glm::vec3 start = shop->m_World.playerStart;
    // Uses a mesh point within 2 units of the authored start, so the agent begins on the mesh, or
    // the authored point itself if none is found.
    player->GetTransform().SetPosition(engine::NavMesh::SamplePosition(start, hit, 2.0f) ? hit.position
                                                                                         : start);
    if (IdleCameraFollow* camera = m_Camera.Get())
    {
        camera->m_Distance = shop->m_World.cameraDistance;
        camera->Snap();
    }
    m_ShopListener = shop->OnShopChanged.Add([this]() { ApplyStackSize(); });
    // The listener hears just later changes, so the first limit is applied by hand, and before
    // Restore so that the goods return under the shop's limit.
    ApplyStackSize();
    // The goods carried when the game last closed, back in the player's hands.
    if (auto* record = player->GetComponent<CarriedStackRecord>())
        record->Restore();
}

void IdleSceneStart::OnDestroy()
{
    // The listener captures this, so it must be removed before the component goes; the weak handle
    // covers a shop destroyed first.
    if (IdleShop* shop = m_Shop.Get())
        shop->OnShopChanged.Remove(m_ShopListener);
}

void IdleSceneStart::ApplyStackSize()
{
    IdleShop* shop = m_Shop.Get();
    engine::SceneObject* player = m_Player.Get();
    if (!shop || !player)
        return;
    if (auto* stack = player->GetComponent<Tarvix::Tech::IdleArcade::StackingSystem>())
        stack->m_MaxAllowedItems = shop->PlayerStackSize();
}

} // namespace game
