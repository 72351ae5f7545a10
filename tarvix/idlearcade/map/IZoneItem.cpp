/*
 * Switches a zone's collider with its state, on when the zone opens or is bought and off while it
 * is for sale; the demo zone only logs an error when its work begins or ends.
 */
#include "idlearcade/map/IZoneItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Tarvix::Tech::IdleArcade
{

void IZoneItem::OnAvailable()
{
    SetColliderActive(true);
}

void IZoneItem::OnUnlock()
{
    // Matters when the zone is open already: ChangeState then returns early and OnAvailable is not
    // called.
    SetColliderActive(true);
}

void IZoneItem::OnAvailableForUnlock()
{
    SetColliderActive(false);
}

void IZoneItem::SetColliderActive(bool active)
{
    if (ZoneCollider* collider = m_ZoneCollider.Get())
        collider->GetSceneObject().SetActive(active);
}

void DemoZoneItem::BeginZoneInteraction()
{
    engine::Log::Error("DemoZoneItem",
                       "zone " + std::to_string(ItemId) + " has no zone work (not implemented)");
}

void DemoZoneItem::EndZoneInteraction()
{
    engine::Log::Error("DemoZoneItem",
                       "zone " + std::to_string(ItemId) + " has no zone work (not implemented)");
}

} // namespace Tarvix::Tech::IdleArcade
