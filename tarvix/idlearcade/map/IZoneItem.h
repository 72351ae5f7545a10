#pragma once
// A zone placed on a map tile, bought with its own trigger and label. Its collider is live while
// the zone is open; the game's zone work runs between BeginZoneInteraction and EndZoneInteraction.
#include "idlearcade/map/IUnlockItem.h"
#include "idlearcade/map/ZoneCollider.h"

namespace Tarvix::Tech::IdleArcade
{

class IZoneItem : public IUnlockItem
{
public:
    virtual void BeginZoneInteraction() = 0;
    virtual void EndZoneInteraction() = 0;

    // ---- Set by the map build ----
    engine::Weak<ZoneCollider> m_ZoneCollider;

protected:
    void OnAvailable() override;
    void OnUnlock() override;
    void OnAvailableForUnlock() override;

private:
    void SetColliderActive(bool active);
};

// A zone item with no zone work, for maps laid out before their zones are written: entering it is
// a mistake the log reports.
class DemoZoneItem : public IZoneItem
{
public:
    void BeginZoneInteraction() override;
    void EndZoneInteraction() override;
};

} // namespace Tarvix::Tech::IdleArcade
