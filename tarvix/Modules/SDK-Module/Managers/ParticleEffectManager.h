#pragma once
// A component scenes bind to: play or stop the particle system of an object, or copy a particle
// template once and play the copy. Only the first InstantiateAndPlayOnce of a component acts.
#include "Modules/SDK-Module/Managers/ParticleTemplate.h"
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace Tarvix::Tech
{

class ParticleEffectManager : public engine::Component
{
public:
    bool playedOnce = false;

    // The particle system on `particleObject`; an object without one (or none) is skipped.
    static void Play(engine::SceneObject* particleObject);
    static void Stop(engine::SceneObject* particleObject);

    // A root copy of `particleObject` at world position `position` + `delta`, playing.
    void InstantiateAndPlayOnce(const ParticleTemplate& particleObject, const glm::vec3& position,
                                const glm::vec3& delta);
};

} // namespace Tarvix::Tech
