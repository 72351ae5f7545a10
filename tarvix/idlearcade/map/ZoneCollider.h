#pragma once
// On a zone item's collider: a hit on it leads back to its zone item.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tarvix::Tech::IdleArcade
{

class IZoneItem;

class ZoneCollider : public engine::Component
{
public:
    IZoneItem* ZoneItem() const { return m_ZoneItem.Get(); }

    // ---- Set by the map build ----
    engine::Weak<IZoneItem> m_ZoneItem;
};

} // namespace Tarvix::Tech::IdleArcade
