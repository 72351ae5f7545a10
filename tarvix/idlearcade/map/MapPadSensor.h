#pragma once
// On a tile group's pad, beside its trigger collider: the main player stepping onto the pad starts
// paying, stepping off ends it (the remaining price is stored). Other characters are ignored.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tarvix::Tech::IdleArcade
{

class IUnlockTrigger;

class MapPadSensor : public engine::Component
{
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // ---- Set by the map build ----
    engine::Weak<IUnlockTrigger> m_Trigger;
};

// Whether `collider` belongs to the main player (on its object or the object of its body).
bool IsMainPlayerCollider(engine::Collider& collider);

} // namespace Tarvix::Tech::IdleArcade
