/*
 * Switches a tile's collider with its state: off while hidden, on once it is for sale or open.
 */
#include "idlearcade/map/MapTile.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace Tarvix::Tech::IdleArcade
{

void MapTile::OnHidden()
{
    SetColliderActive(false);
}

void MapTile::OnAvailable()
{
    SetColliderActive(true);
}

void MapTile::OnUnlock()
{
    SetColliderActive(true);
}

void MapTile::SetColliderActive(bool active)
{
    // Acts on the collider's whole scene object; a tile without a collider is left alone.
    if (engine::Collider* collider = ItemCollider.Get())
        collider->GetSceneObject().SetActive(active);
}

} // namespace Tarvix::Tech::IdleArcade
