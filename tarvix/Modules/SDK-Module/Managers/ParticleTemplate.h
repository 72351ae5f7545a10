#pragma once
// Particle effect templates: how a played or spawned effect gets its own fresh object.
//
// A template builds a new object under `parent` (none: a root object) that carries a ParticleSystem;
// its components have woken when it returns. Scene builders can supply any builder; the data-driven
// one below is what particle sets (ParticleSetAsset.h) describe.
#include "engine/particles/ParticleSettings.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace engine
{
class SceneObject;
class World;
} // namespace engine

namespace Tarvix::Tech
{

using ParticleTemplate =
    std::function<engine::SceneObject*(engine::World& world, engine::SceneObject* parent)>;

struct ParticleTemplateData
{
    std::string name = "Particle";
    engine::ParticleSettings settings;
    glm::vec3 rotation{0.0f}; // local Euler angles, degrees: the copy's own rotation
    glm::vec3 scale{1.0f};    // local scale
    // Copies carry a DestroyParticleAfter with these values, so they remove themselves.
    bool DestroyParent = false;
    float DestroyDelay = 0.0f;
};

// An object named `data.name` with the pose, a ParticleSystem with the settings (playing at once
// when `settings.playOnAwake`) and a DestroyParticleAfter.
ParticleTemplate MakeParticleTemplate(ParticleTemplateData data);

} // namespace Tarvix::Tech
