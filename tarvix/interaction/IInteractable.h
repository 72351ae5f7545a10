#pragma once
// Something a zone interacts with while its host is there (a till, a timed job). The zone calls
// HostEnterZone when it activates and HostExitZone when it deactivates; the interactable raises
// OnInteraction once its own interaction is finished.
#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"

namespace Tarvix::Tech::IS
{

class IInteractable : public engine::Component
{
public:
    // (interactable, interactionSuccesful)
    engine::ListenerList<IInteractable*, bool> OnInteraction;

    virtual void HostEnterZone() = 0;
    virtual void HostExitZone() = 0;
};

} // namespace Tarvix::Tech::IS
