/*
 * Walks the object forward each frame unless a zone activation has cleared m_ShouldMove. The
 * listeners stay in the interaction system for good, so they hold a weak handle and do nothing
 * once the host is gone.
 */
#include "interaction/Demo/HostTrackingInteractionExit.h"

#include "interaction/Demo/Host.h"
#include "interaction/InteractionSystem.h"

namespace Tarvix::Tech::IS::Demo
{

void HostTrackingInteractionExit::OnEnable()
{
    InteractionSystem* system = InteractionSystem::Instance();
    // Without a system the flag below stays false, so the next enable tries again.
    if (!system || m_Subscribed)
        return;
    m_Subscribed = true; // one subscription per host, however often it is enabled
    engine::Weak<HostTrackingInteractionExit> self = engine::MakeWeak(this);
    // The zone argument is ignored: an activation of any zone stops the walk.
    system->OnZoneActivate.Add(
        [self](InteractionZone*)
        {
            if (HostTrackingInteractionExit* host = self.Get())
                host->m_ShouldMove = false;
        });
    system->OnZoneDeactivate.Add(
        [self](InteractionZone*)
        {
            if (HostTrackingInteractionExit* host = self.Get())
                host->m_ShouldMove = true;
        });
}

void HostTrackingInteractionExit::Update()
{
    if (m_ShouldMove)
        WalkForward(*this, Host::SPEED);
}

} // namespace Tarvix::Tech::IS::Demo
