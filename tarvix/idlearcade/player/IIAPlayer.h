#pragma once
// A bare idle-arcade player base: it recognises the zone triggers its trigger volume touches and
// leaves what to do with them to a subclass. IdleArcadePlayer is the player the game uses.
#include "engine/core/Component.h"

namespace Tarvix::Tech
{
class ZoneTrigger;
}

namespace Tarvix::Tech::IdleArcade
{

class IIAPlayer : public engine::Component
{
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int m_ZoneTriggerLayer = 31; // editor-set

protected:
    virtual void OnZoneTriggerEnter(ZoneTrigger&) {}
    virtual void OnZoneTriggerExit(ZoneTrigger&) {}

private:
    ZoneTrigger* ZoneTriggerOn(engine::Collider& other) const;
};

} // namespace Tarvix::Tech::IdleArcade
