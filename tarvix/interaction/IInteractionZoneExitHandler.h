#pragma once
// The rule that ends a zone's interaction, checked late in every frame while it is in progress.
#include "engine/core/Component.h"

namespace Tarvix::Tech::IS
{

class InteractionZone;

class IInteractionZoneExitHandler : public engine::Component
{
public:
    virtual void InitializeWithZone(InteractionZone* zone) = 0;
    virtual bool ShouldExitZone() = 0;
};

} // namespace Tarvix::Tech::IS
