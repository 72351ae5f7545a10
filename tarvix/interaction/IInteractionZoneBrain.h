#pragma once
// How a zone notices its host: a brain owns the zone's idle check and the four state classes the
// zone runs through (see InteractionZone.h). The zone hands itself over when it is created; the
// brain then looks up the host and starts the zone in its idle state.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <typeinfo>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{
class StateConfigSO;
}

namespace Tarvix::Tech::IS
{

class InteractionZone;

class IInteractionZoneBrain : public engine::Component
{
public:
    IS::InteractionZone* InteractionZone() const { return m_InteractionZone.Get(); }
    // The host named by the scene's interaction system when the zone was handed over.
    engine::SceneObject* HostTransform() const { return m_HostTransform.Get(); }

    // Stores the zone and finds the host, then sends the zone to the idle state.
    void InitZoneBrain(IS::InteractionZone* interactionZone);

    // The brain's idle state class: where a zone starts, and where ResetZone sends it back.
    virtual const std::type_info& IdleState() const = 0;
    // Sends a zone that has ended back to idle, to run again (a zone otherwise runs once).
    void ResetZone();

private:
    // The host named by the scene's interaction system, or none (logged once) without one.
    engine::Weak<engine::SceneObject> FindHost() const;

    engine::Weak<IS::InteractionZone> m_InteractionZone;
    engine::Weak<engine::SceneObject> m_HostTransform;
};

} // namespace Tarvix::Tech::IS
