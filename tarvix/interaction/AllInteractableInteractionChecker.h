#pragma once
// Ends the interaction once every interactable of the zone has reported completion (a zone with no
// interactables ends at once).
#include "interaction/IInteractionZoneExitHandler.h"

#include "engine/core/Handle.h"

namespace Tarvix::Tech::IS
{

class AllInteractableInteractionChecker : public IInteractionZoneExitHandler
{
public:
    void InitializeWithZone(InteractionZone* zone) override;
    bool ShouldExitZone() override;

private:
    engine::Weak<InteractionZone> m_InteractionZone;
};

} // namespace Tarvix::Tech::IS
