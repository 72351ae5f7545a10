#pragma once
// Demonstration host that stops while a zone works with it: a zone activation stops the walk and
// a zone deactivation starts it again. It subscribes when enabled and never unsubscribes, as the
// demonstration expects.
#include "engine/core/Component.h"

namespace Tarvix::Tech::IS
{
class InteractionZone;
}

namespace Tarvix::Tech::IS::Demo
{

class HostTrackingInteractionExit : public engine::Component
{
public:
    bool m_ShouldMove = true;

    void OnEnable() override;
    void Update() override;

private:
    bool m_Subscribed = false;
};

} // namespace Tarvix::Tech::IS::Demo
