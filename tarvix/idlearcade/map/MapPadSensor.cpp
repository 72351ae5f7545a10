/*
 * Passes a physics trigger's enter and exit events on to the pad's unlock trigger, after checking
 * that the collider belongs to the main player. A sensor whose trigger is gone does nothing.
 */
#include "idlearcade/map/MapPadSensor.h"

#include "idlearcade/map/IUnlockTrigger.h"
#include "idlearcade/player/IdleArcadePlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Tarvix::Tech::IdleArcade
{

bool IsMainPlayerCollider(engine::Collider& collider)
{
    const IdleArcadePlayer* player = collider.GetSceneObject().GetComponent<IdleArcadePlayer>();
    // A collider may sit on a child object without the player component, so the object of its
    // rigidbody is tried next. With neither, the answer is false.
    if (!player)
        if (engine::Rigidbody* body = collider.AttachedRigidbody())
            player = body->GetSceneObject().GetComponent<IdleArcadePlayer>();
    return player && player->IsTheMainPlayer();
}

void MapPadSensor::OnTriggerEnter(engine::Collider& other)
{
    if (IUnlockTrigger* trigger = m_Trigger.Get(); trigger && IsMainPlayerCollider(other))
        trigger->StartUnlock();
}

void MapPadSensor::OnTriggerExit(engine::Collider& other)
{
    if (IUnlockTrigger* trigger = m_Trigger.Get(); trigger && IsMainPlayerCollider(other))
        trigger->EndUnlock();
}

} // namespace Tarvix::Tech::IdleArcade
