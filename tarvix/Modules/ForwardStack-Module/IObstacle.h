#pragma once
// Something that kills the player on contact. The base reaction is a heavy-impact haptic; kinds
// of obstacle add their own effect.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tarvix::Tech
{

class HapticManager;

class IObstacle : public engine::Component
{
public:
    // Takes the haptic manager from the host (optional: without one no haptic plays).
    void Start() override;
    virtual void HandleHitWithPlayer();

protected:
    HapticManager* Haptics();

private:
    engine::Weak<HapticManager> m_HapticManager;
    bool m_LookedUpHaptics = false;
};

} // namespace Tarvix::Tech
