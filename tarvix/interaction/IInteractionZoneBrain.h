#pragma once
// How a zone notices its host: a brain owns the zone's idle check and the four state classes the
// zone runs through (see InteractionZone.h). The zone hands itself over when it is created.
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

    // Stores the zone, then runs Init.
    void InitZoneBrain(IS::InteractionZone* interactionZone);

    // The brain's idle state class: where a zone starts, and where ResetZone sends it back.
    virtual const std::type_info& IdleState() const = 0;
    // Sends a zone that has ended back to idle, to run again (a zone otherwise runs once).
    void ResetZone();

protected:
    virtual void Init() {}
    // The host named by the scene's interaction system, or none (logged once) without one.
    engine::Weak<engine::SceneObject> FindHost() const;

private:
    engine::Weak<IS::InteractionZone> m_InteractionZone;
};

} // namespace Tarvix::Tech::IS
