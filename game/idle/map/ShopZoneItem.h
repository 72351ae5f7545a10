#pragma once
// A zone item of a tiled world: one of the shop's zones (a shelf, a supply point, a bag, a sign)
// standing on a map tile. The map keeps its state; the zone inside follows it (hidden, its pad for
// sale, its fitting open), and buying the zone on its pad opens the item. A zone item opened by hand
// only goes on sale once every other zone item of its tile is open: the sign beside a bought shelf.
#include "idlearcade/map/IZoneItem.h"

#include "engine/core/Handle.h"

namespace game
{

class ShopZone;

class ShopZoneItem : public Tarvix::Tech::IdleArcade::IZoneItem
{
public:
    // The zone's own trigger does the zone's work.
    void BeginZoneInteraction() override {}
    void EndZoneInteraction() override {}

    // Follows `zone` from now on; set once by the map build.
    void Follow(ShopZone& zone);
    ShopZone* Zone() const { return m_Zone.Get(); }

    // The zone takes the item's state once it is awake (the map restores states before that).
    void Start() override;
    void OnDestroy() override;

protected:
    void OnHidden() override;
    void OnAvailable() override;
    void OnAvailableForUnlock() override;

private:
    void OfferTheTilesManualItems();
    void SyncZone();

    engine::Weak<ShopZone> m_Zone;
    int m_Listener = 0;
    bool m_Started = false;
};

} // namespace game
