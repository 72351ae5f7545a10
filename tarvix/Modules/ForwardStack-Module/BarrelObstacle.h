#pragma once
// An exploding barrel: on a hit it plays the bomb blast where it stands and removes itself.
#include "Modules/ForwardStack-Module/IObstacle.h"

namespace Tarvix::Tech
{

class ParticleManager;

class BarrelObstacle : public IObstacle
{
public:
    // Takes the particle manager from the host (optional: without one no blast plays).
    void Awake() override;
    void HandleHitWithPlayer() override;

private:
    engine::Weak<ParticleManager> m_ParticleManager;
};

} // namespace Tarvix::Tech
