#pragma once
// The trigger volume through which a character enters a zone; the player reports touching it.
#include "idlearcade/zones/IZone.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace Tarvix::Tech
{

class ZoneTrigger : public engine::Component
{
public:
    IZone* Zone() const { return m_Zone.Get(); }

    void StartInteraction(IZoneVisitor& player);
    void EndInteraction(IZoneVisitor& player);

    // ---- Editor-set ----
    engine::Weak<IZone> m_Zone;
    std::string m_Message; // handed to the zone's enter and exit hooks
};

} // namespace Tarvix::Tech
