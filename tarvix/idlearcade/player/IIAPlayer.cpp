/*
 * Filters trigger contacts and hands the zone triggers among them to two virtual hooks, whose
 * defaults do nothing. Enter and exit share one lookup, so both accept the same objects.
 */
#include "idlearcade/player/IIAPlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "idlearcade/zones/ZoneTrigger.h"

namespace Tarvix::Tech::IdleArcade
{

ZoneTrigger* IIAPlayer::ZoneTriggerOn(engine::Collider& other) const
{
    engine::SceneObject& object = other.GetSceneObject();
    // The layer is compared first, so the component lookup is made for objects on that layer
    // alone; null tells the callers to skip the contact.
    return object.Layer() == m_ZoneTriggerLayer ? object.GetComponent<ZoneTrigger>() : nullptr;
}

void IIAPlayer::OnTriggerEnter(engine::Collider& other)
{
    if (ZoneTrigger* trigger = ZoneTriggerOn(other))
        OnZoneTriggerEnter(*trigger);
}

void IIAPlayer::OnTriggerExit(engine::Collider& other)
{
    if (ZoneTrigger* trigger = ZoneTriggerOn(other))
        OnZoneTriggerExit(*trigger);
}

} // namespace Tarvix::Tech::IdleArcade
