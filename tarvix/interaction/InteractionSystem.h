#pragma once
// The scene's interaction system: names the host that zones look for (normally the player) and
// tells listeners when a zone activates (its host arrived) and deactivates (its interaction ended).
#include "Modules/SDK-Module/SingletonMB.h"

#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech::IS
{

class InteractionZone;

class InteractionSystem : public SingletonMB<InteractionSystem>
{
public:
    // Authored.
    engine::Weak<engine::SceneObject> m_InteractionHost;

    engine::ListenerList<InteractionZone*> OnZoneActivate;
    engine::ListenerList<InteractionZone*> OnZoneDeactivate;

    engine::SceneObject* InteractionHost() const { return m_InteractionHost.Get(); }

    void ZoneActivated(InteractionZone* zone);
    void ZoneDeactivated(InteractionZone* zone);
};

} // namespace Tarvix::Tech::IS
