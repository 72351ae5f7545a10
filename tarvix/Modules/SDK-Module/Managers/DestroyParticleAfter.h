#pragma once
// Removes a particle object once its effect has stopped playing or, when DestroyDelay is not 0, once
// more than DestroyDelay seconds of scaled game time have passed since it started. A system that is
// not playing in its first frame (a template that does not play when created) is removed then.
// Particle templates carry it so that played copies remove themselves.
//
// Start, Update and DestroyParticleSystem are virtual, in that order, for derived components.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleSystem.h"

namespace Tarvix::Tech
{

class DestroyParticleAfter : public engine::Component
{
public:
    // Editor-set.
    bool DestroyParent = false; // removes the parent object (and so this one) when there is one
    float DestroyDelay = 0.0f;  // seconds; 0 means no time limit

    void Start() override;
    void Update() override;
    // Destroys the parent when asked and there is one, and always this object; only the first call acts.
    virtual void DestroyParticleSystem();

protected:
    engine::Weak<engine::ParticleSystem> _particleSystem;
    double _startTime = 0.0;

private:
    bool m_Destroyed = false;
};

} // namespace Tarvix::Tech
