/*
 * Ties a brain to its zone and host, and starts or restarts the zone in the idle state that the
 * concrete brain names. The host is looked up once, at the handover, and later changes to the
 * system's host are not followed.
 */
#include "interaction/IInteractionZoneBrain.h"

#include "interaction/InteractionSystem.h"
#include "interaction/InteractionZone.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Tarvix::Tech::IS
{

void IInteractionZoneBrain::InitZoneBrain(IS::InteractionZone* interactionZone)
{
    // Zone and host are stored before the state change, so the idle state can already reach both
    // through the brain.
    m_InteractionZone = engine::MakeWeak(interactionZone);
    m_HostTransform = FindHost();
    if (interactionZone)
        interactionZone->ChangeState(IdleState());
}

void IInteractionZoneBrain::ResetZone()
{
    if (IS::InteractionZone* zone = m_InteractionZone.Get())
        zone->ChangeState(IdleState());
}

engine::Weak<engine::SceneObject> IInteractionZoneBrain::FindHost() const
{
    InteractionSystem* system = InteractionSystem::Instance();
    engine::SceneObject* host = system ? system->InteractionHost() : nullptr;
    if (!host)
        engine::Log::Warning("InteractionZone", "no interaction host for the zone brain on " +
                                                    GetSceneObject().Name() +
                                                    ": the scene needs an InteractionSystem with a host");
    // A missing system and a system without a host end alike, in an empty handle, and
    // HostTransform() then gives null.
    return host ? host->Handle() : engine::Weak<engine::SceneObject>();
}

} // namespace Tarvix::Tech::IS
