#pragma once
// A zone of the shop floor: once it is usable (bought now, or restored as bought) it opens what it
// sells (a shelf, a supply point, a bigger bag, a sign) by telling the shop, once per life.
#include "game/idle/IdleWorldAsset.h"
#include "idlearcade/zones/DefaultZone.h"

#include "engine/core/Handle.h"

namespace engine
{
class SceneObject;
}

namespace game
{

class IdleShop;

class ShopZone : public Tarvix::Tech::DefaultZone
{
public:
    IdleZoneKind m_Kind = IdleZoneKind::Shelf;
    engine::Weak<IdleShop> m_Shop;
    engine::Weak<engine::SceneObject> m_Content; // what it adds to the floor

    bool IsOpened() const { return m_Opened; }

protected:
    void OnAvailable() override;

private:
    bool m_Opened = false;
};

} // namespace game
