#pragma once
// Ends a zone's interaction once its host has left: the zone's overlap brain no longer finds it.
#include "interaction/IInteractionZoneExitHandler.h"

#include "engine/core/Handle.h"

namespace game
{

class HostLeftExitHandler : public Tarvix::Tech::IS::IInteractionZoneExitHandler
{
public:
    void InitializeWithZone(Tarvix::Tech::IS::InteractionZone* zone) override;
    bool ShouldExitZone() override;

private:
    engine::Weak<Tarvix::Tech::IS::InteractionZone> m_Zone;
};

} // namespace game
