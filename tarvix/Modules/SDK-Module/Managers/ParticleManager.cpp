/*
 * Turns a particle kind into a fresh copy of its configured template and places it. Init builds
 * the lookup from the editor list, and until it has run every request is logged as unconfigured.
 * Requests go through Find and then MakeCopy, which log their own failures under the name of the
 * public call, so callers only test for null. Delayed plays wait in a routine and then take the
 * same path as immediate ones.
 */
#include "Modules/SDK-Module/Managers/ParticleManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

#include <string>

namespace Tarvix::Tech
{
namespace
{
std::string KindName(Bindings::Particles particle)
{
    return "\"" + std::string(NameOf(particle)) + "\"";
}
} // namespace

void ParticleManager::Init()
{
    // Without the clear, a second Init would report every kind as listed twice and keep the old
    // configurations.
    m_Particles.clear();
    for (const Config& config : particlesConfiguration)
        if (!m_Particles.emplace(config.particle, config).second)
            engine::Log::Error("ParticleManager", "particlesConfiguration lists " +
                                                      KindName(config.particle) +
                                                      " twice; the first entry is kept");
}

void ParticleManager::PlayParticle(Bindings::Particles particle, const glm::vec3& position,
                                   std::optional<glm::quat> rotation, std::optional<glm::vec3> localScale)
{
    const Config* config = Find(particle, "PlayParticle");
    if (!config)
        return;
    engine::ParticleSystem* system = MakeCopy(*config, nullptr, "PlayParticle");
    if (!system)
        return;
    engine::Transform& transform = system->GetTransform();
    // World space: position (1, 0, 2) with offset (0, 0.5, 0) puts the copy at (1, 0.5, 2). The
    // transform is set before Play so that the effect starts in its final place.
    transform.SetPosition(position + config->positionOffset);
    if (rotation)
        transform.SetRotation(*rotation);
    if (localScale)
        transform.SetLocalScale(*localScale);
    system->Play();
}

engine::ParticleSystem* ParticleManager::SpawnParticle(Bindings::Particles particle,
                                                       engine::SceneObject* parent, const glm::vec3& position,
                                                       std::optional<glm::quat> rotation,
                                                       std::optional<glm::vec3> localScale)
{
    const Config* config = Find(particle, "SpawnParticle");
    if (!config)
        return nullptr;
    engine::ParticleSystem* system = MakeCopy(*config, parent, "SpawnParticle");
    if (!system)
        return nullptr;
    engine::Transform& transform = system->GetTransform();
    // Local space: under an unrotated, unscaled parent at (10, 0, 0), position (1, 0, 0) with no
    // offset lands at world (11, 0, 0).
    transform.SetLocalPosition(position + config->positionOffset);
    if (rotation)
        transform.SetLocalRotation(*rotation);
    if (localScale)
        transform.SetLocalScale(*localScale);
    // The caller has to start the system if the template does not start by itself.
    return system;
}

void ParticleManager::PlayParticleAfter(Bindings::Particles particle, const glm::vec3& position,
                                        float timeOffset)
{
    // Checked now as well, so the mistake is reported where the call is made.
    if (Find(particle, "PlayParticleAfter"))
        StartRoutine(PlayAfter(particle, position, timeOffset));
}

// The position is taken by value because the routine outlives the call that started it; a
// reference could dangle after the wait.
engine::Routine ParticleManager::PlayAfter(Bindings::Particles particle, glm::vec3 position, float timeOffset)
{
    co_await engine::WaitForSeconds{timeOffset};
    // The kind is looked up again here, so an Init that ran during the wait decides which template
    // is used, or whether an error is logged instead.
    PlayParticle(particle, position);
}

// The result points into m_Particles and must not be kept across an Init, which clears the map.
const ParticleManager::Config* ParticleManager::Find(Bindings::Particles particle,
                                                     const char* operation) const
{
    auto it = m_Particles.find(particle);
    if (it != m_Particles.end())
        return &it->second;
    engine::Log::Error("ParticleManager", std::string(operation) + ": no particle configuration for " +
                                              KindName(particle) + "; add one to particlesConfiguration");
    return nullptr;
}

engine::ParticleSystem* ParticleManager::MakeCopy(const Config& config, engine::SceneObject* parent,
                                                  const char* operation)
{
    // An empty template is treated like one that returned null, and both end in the error below.
    engine::SceneObject* copy = config.particleSystem ? config.particleSystem(GetWorld(), parent) : nullptr;
    engine::ParticleSystem* system = copy ? copy->GetComponent<engine::ParticleSystem>() : nullptr;
    if (system)
        return system;
    engine::Log::Error("ParticleManager", std::string(operation) + ": the template of " +
                                              KindName(config.particle) + " made no particle system");
    // A copy without a particle system is of no use to the caller, who gets null and could not
    // remove it, so it is destroyed here.
    if (copy)
        GetWorld().Destroy(copy);
    return nullptr;
}

} // namespace Tarvix::Tech
